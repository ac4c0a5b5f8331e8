// The stand-in's TLS identity: a small local CA and a server certificate for
// 127.0.0.1, ::1 and localhost, made with the openssl command in the data
// folder on first start. Clients trust ca.pem; the CA's key is deleted once
// the server certificate is signed, so nothing else can be issued under it.

import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const DAY_MS = 24 * 3600 * 1000;

function certificateFiles(dataDir) {
  return {
    caFile: path.join(dataDir, 'ca.pem'),
    certFile: path.join(dataDir, 'server.pem'),
    keyFile: path.join(dataDir, 'server.key'),
  };
}

function openssl(args, cwd) {
  try {
    execFileSync('openssl', args, { cwd, stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (error) {
    if (error.code === 'ENOENT') throw new Error('The openssl command was not found; install openssl to create the certificate');
    throw new Error(`openssl ${args[0]} failed: ${error.stderr?.toString().trim() || error.message}`);
  }
}

/** True when the files form a CA and a server certificate it signed, valid for at least another day. */
function usable({ caFile, certFile, keyFile }) {
  try {
    const ca = new crypto.X509Certificate(fs.readFileSync(caFile));
    const server = new crypto.X509Certificate(fs.readFileSync(certFile));
    const key = crypto.createPrivateKey(fs.readFileSync(keyFile));
    return (
      server.checkIssued(ca) &&
      server.verify(ca.publicKey) &&
      server.checkPrivateKey(key) &&
      server.checkIP('127.0.0.1') !== undefined &&
      Date.parse(server.validTo) - Date.now() > DAY_MS
    );
  } catch {
    return false;
  }
}

/** Makes sure the data folder holds a usable certificate; returns the file names. */
export function ensureCertificates(dataDir) {
  const files = certificateFiles(dataDir);
  if (usable(files)) return files;

  fs.mkdirSync(dataDir, { recursive: true, mode: 0o700 });
  const work = fs.mkdtempSync(path.join(dataDir, 'tls-'));
  try {
    fs.writeFileSync(
      path.join(work, 'server.ext'),
      [
        'basicConstraints = critical, CA:FALSE',
        'keyUsage = critical, digitalSignature',
        'extendedKeyUsage = serverAuth',
        'subjectAltName = IP:127.0.0.1, IP:::1, DNS:localhost',
        'subjectKeyIdentifier = hash',
        'authorityKeyIdentifier = keyid, issuer',
        '',
      ].join('\n'),
    );
    const ecKey = ['genpkey', '-algorithm', 'EC', '-pkeyopt', 'ec_paramgen_curve:P-256', '-out'];
    openssl([...ecKey, 'ca.key'], work);
    openssl(
      [
        'req', '-x509', '-new', '-key', 'ca.key', '-sha256', '-days', '3650',
        '-subj', '/CN=Vellomar stand-in local CA',
        '-addext', 'basicConstraints=critical,CA:TRUE,pathlen:0',
        '-addext', 'keyUsage=critical,keyCertSign,cRLSign',
        '-out', 'ca.pem',
      ],
      work,
    );
    openssl([...ecKey, 'server.key'], work);
    openssl(['req', '-new', '-key', 'server.key', '-subj', '/CN=localhost', '-out', 'server.csr'], work);
    openssl(
      [
        'x509', '-req', '-in', 'server.csr', '-CA', 'ca.pem', '-CAkey', 'ca.key',
        '-set_serial', `0x${crypto.randomBytes(16).toString('hex')}`,
        '-days', '397', '-sha256', '-extfile', 'server.ext', '-out', 'server.pem',
      ],
      work,
    );
    fs.chmodSync(path.join(work, 'server.key'), 0o600);
    // The key first, then the certificate, then the CA: a reader that finds a
    // new ca.pem finds the matching server files too.
    fs.renameSync(path.join(work, 'server.key'), files.keyFile);
    fs.renameSync(path.join(work, 'server.pem'), files.certFile);
    fs.renameSync(path.join(work, 'ca.pem'), files.caFile);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
  if (!usable(files)) throw new Error(`The certificate made in ${dataDir} is not usable`);
  return files;
}
