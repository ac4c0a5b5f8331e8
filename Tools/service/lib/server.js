// The stand-in's HTTPS server: the token endpoint, the e-mailed sign-in link,
// GraphQL, document and avatar downloads, help pages, injected faults and the
// admin endpoints under /__stand-in/.

import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';
import { checkSignInLinkRequest, OAuthError, Sessions, splitAuthorization } from './auth.js';
import { createStore } from './data-sets.js';
import { formatDay, localDay, startOfDay } from './dates.js';
import { Executor } from './executor.js';
import { FAULT_HEADER, FaultError, FaultRules, parseFault } from './faults.js';
import { avatarImage, documentBody } from './files.js';
import { helpPage } from './help.js';
import { movedImageTarget } from './store.js';
import { ensureCertificates } from './tls.js';

const MAX_BODY_BYTES = 1024 * 1024;
const JOURNAL_SIZE = 500;
const LOOPBACK_HOSTS = new Set(['127.0.0.1', '::1', 'localhost']);

class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

function sendJson(res, status, value, headers = {}) {
  const body = Buffer.from(JSON.stringify(value));
  res.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': body.length, ...headers });
  res.end(body);
}

function sendBytes(res, status, type, body, headers = {}) {
  res.writeHead(status, { 'Content-Type': type, 'Content-Length': body.length, ...headers });
  res.end(res.req.method === 'HEAD' ? undefined : body);
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY_BYTES) reject(new HttpError(413, 'The request body is too large'));
      else chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

function parseJsonBody(text) {
  try {
    return JSON.parse(text);
  } catch {
    throw new HttpError(400, 'The request body is not valid JSON');
  }
}

function requireMethod(req, ...methods) {
  if (!methods.includes(req.method)) throw new HttpError(405, `Use ${methods.join(' or ')}`);
}

/** The JSON value of a body, or null when it is none. */
function jsonOrNull(body) {
  try {
    return JSON.parse(body);
  } catch {
    return null;
  }
}

/** Journal copy of a form body with the credentials masked. */
function maskedForm(body) {
  const form = Object.fromEntries(new URLSearchParams(body));
  for (const secret of ['password', 'refresh_token']) if (secret in form) form[secret] = '***';
  return form;
}

/**
 * Starts the stand-in and resolves once it listens.
 * @param {object} options
 * @param {string} options.dataDir folder for the TLS files
 * @param {string} [options.host] loopback address to listen on
 * @param {number} [options.port] port, 0 for any free one
 * @param {Date} [options.today] the day relative sample dates count from
 * @param {number} [options.tokenLifetime] access token lifetime in seconds
 * @param {number|null} [options.crmSeed] serve the CRM-sized data set made from this seed instead of the sample data
 * @param {() => void} [options.onShutdown] called after the admin shutdown request closed the server
 */
export async function startStandIn(options) {
  const { dataDir, host = '127.0.0.1', port = 8443, today = new Date(), tokenLifetime = 3600, crmSeed = null, onShutdown = () => {} } = options;
  if (!LOOPBACK_HOSTS.has(host)) {
    throw new Error(`The stand-in listens on loopback addresses only (${[...LOOPBACK_HOSTS].join(', ')}), not on "${host}"`);
  }
  const { caFile, certFile, keyFile } = ensureCertificates(dataDir);
  const sessions = new Sessions({ tokenLifetime, file: path.join(dataDir, 'sessions.json') });
  const faults = new FaultRules();
  const journal = [];
  // The requests received since the stand-in started, each journal entry
  // numbered by it.
  let received = 0;
  let store;
  let executor;
  let base;

  const server = https.createServer({ key: fs.readFileSync(keyFile), cert: fs.readFileSync(certFile) });

  function record(entry) {
    journal.push(entry);
    if (journal.length > JOURNAL_SIZE) journal.shift();
  }

  function makeIndexes() {
    const started = performance.now();
    executor.makeIndexes().then(() => console.log(`Indexes of the data made in ${Math.round(performance.now() - started)} ms`));
  }

  function closeServer() {
    return new Promise((resolve) => {
      server.close(() => resolve());
      server.closeAllConnections();
    });
  }

  // ---------------------------------------------------------- admin

  async function admin(req, res, url) {
    const route = url.pathname.slice('/__stand-in'.length);
    const body = await readBody(req);
    const json = () => {
      const value = body ? parseJsonBody(body) : {};
      if (typeof value !== 'object' || value === null || Array.isArray(value)) throw new HttpError(400, 'Send a JSON object');
      return value;
    };
    switch (`${req.method} ${route}`) {
      case 'GET /health':
        return sendJson(res, 200, { status: 'ok', url: base, caFile, today: formatDay(localDay(store.today)), dataSet: store.dataSet });
      case 'GET /faults':
        return sendJson(res, 200, faults.list());
      case 'POST /faults': {
        const rule = faults.add(json());
        return sendJson(res, 201, faults.list().find((listed) => listed.id === rule.id));
      }
      case 'DELETE /faults':
        faults.clear();
        return sendJson(res, 200, []);
      case 'GET /requests':
        return sendJson(res, 200, journal);
      case 'DELETE /requests':
        journal.length = 0;
        return sendJson(res, 200, []);
      case 'POST /reset':
        store.reset();
        makeIndexes();
        faults.clear();
        journal.length = 0;
        return sendJson(res, 200, { status: 'reset' });
      case 'POST /tokens/expire': {
        const which = json().which ?? 'all';
        if (!['access', 'refresh', 'all'].includes(which)) throw new HttpError(400, '"which" is "access", "refresh" or "all"');
        sessions.expire(which);
        return sendJson(res, 200, { expired: which });
      }
      case 'POST /shutdown':
        res.on('finish', () => closeServer().then(onShutdown));
        return sendJson(res, 202, { status: 'stopping' });
      default:
        throw new HttpError(404, `No admin endpoint ${req.method} ${url.pathname}`);
    }
  }

  // ---------------------------------------------------------- sign-in

  function requireClientCredentials(req) {
    if (splitAuthorization(req.headers.authorization).scheme?.toLowerCase() !== 'basic') {
      throw new OAuthError(401, 'invalid_client', 'Client authentication with the Basic scheme is required');
    }
  }

  function sendOAuthError(res, error) {
    const headers = error.status === 401 ? { 'WWW-Authenticate': 'Basic realm="stand-in"' } : {};
    sendJson(res, error.status, { error: error.code, error_description: error.message }, { 'Cache-Control': 'no-store', ...headers });
  }

  function token(req, res, body) {
    requireMethod(req, 'POST');
    try {
      requireClientCredentials(req);
      if (!(req.headers['content-type'] ?? '').startsWith('application/x-www-form-urlencoded')) {
        throw new OAuthError(400, 'invalid_request', 'The body must be application/x-www-form-urlencoded');
      }
      sendJson(res, 200, sessions.grant(new URLSearchParams(body), store), { 'Cache-Control': 'no-store', Pragma: 'no-cache' });
    } catch (error) {
      if (!(error instanceof OAuthError)) throw error;
      sendOAuthError(res, error);
    }
  }

  function signInLink(req, res, url) {
    requireMethod(req, 'GET');
    try {
      requireClientCredentials(req);
      checkSignInLinkRequest(url.searchParams);
      sendJson(res, 200, true);
    } catch (error) {
      if (!(error instanceof OAuthError)) throw error;
      sendOAuthError(res, error);
    }
  }

  // ---------------------------------------------------------- GraphQL

  /** The signed-in user of a GraphQL request: its Authorization is the API host, a blank and the access token. */
  function graphqlUser(req) {
    const { scheme: host, credential } = splitAuthorization(req.headers.authorization);
    const username = credential ? sessions.userOf(credential) : null;
    const account = username && store.accountByUsername(username);
    if (!account || host !== new URL(account.api).hostname) return null;
    return store.users.get(account.userId) ?? null;
  }

  async function graphql(req, res, body, fault) {
    requireMethod(req, 'POST');
    const user = graphqlUser(req);
    if (!user) {
      const error = { message: 'The access token is missing, unknown or expired', extensions: { code: 'UNAUTHENTICATED' } };
      return sendJson(res, 401, { errors: [error] }, { 'WWW-Authenticate': 'Bearer realm="stand-in"' });
    }
    if (!(req.headers['content-type'] ?? '').startsWith('application/json')) throw new HttpError(415, 'Send the operation as application/json');
    const request = parseJsonBody(body);
    if (typeof request?.query !== 'string') throw new HttpError(400, 'The body needs the operation text in "query"');
    const requestError = (errors) => sendJson(res, 400, { errors });
    const { document, errors: refused } = executor.prepare(request.query);
    if (refused) return requestError(refused.map((error) => error.toJSON()));
    const injected = { message: 'Injected fault', extensions: { code: 'INJECTED_FAULT' } };
    if (fault?.errors === 'without-data') return sendJson(res, 200, { errors: [injected] });
    const result = await executor.execute(document, { variables: request.variables, operationName: request.operationName, user });
    if (!('data' in result)) return requestError(result.errors.map((error) => error.toJSON()));
    const answer = { data: result.data };
    const errors = [...(result.errors ?? []).map((error) => error.toJSON()), ...(fault?.errors === 'with-data' ? [injected] : [])];
    if (errors.length) answer.errors = errors;
    return sendJson(res, 200, answer);
  }

  // ---------------------------------------------------------- downloads

  function requireFileAccess(req, scheme) {
    const given = splitAuthorization(req.headers.authorization);
    if (given.scheme !== scheme || !sessions.userOf(given.credential)) {
      throw new HttpError(401, `This file needs the Authorization "${scheme}" and a live access token`);
    }
  }

  function download(req, res, url) {
    requireMethod(req, 'GET', 'HEAD');
    let filePath;
    try {
      filePath = decodeURIComponent(url.pathname);
    } catch {
      throw new HttpError(400, 'The path is not valid percent-encoded text');
    }
    const attachment = store.document(filePath);
    if (attachment) {
      if (attachment.version === 'v1') requireFileAccess(req, 'Bearer2');
      if (attachment.version === 'v2') requireFileAccess(req, 'Bearer');
      const asPdf = url.searchParams.getAll('accept').includes('pdf');
      const { type, body } = documentBody(attachment, asPdf);
      const fileName = asPdf ? attachment.fileName.replace(/(\.[^.]*)?$/, '.pdf') : attachment.fileName;
      return sendBytes(res, 200, type, body, { 'Content-Disposition': `attachment; filename*=UTF-8''${encodeURIComponent(fileName)}` });
    }
    if (store.hasImage(filePath)) {
      const target = movedImageTarget(filePath);
      if (target) return sendJson(res, 302, { location: base + target }, { Location: base + target });
      if (filePath.startsWith('/v2/')) requireFileAccess(req, 'Bearer');
      return sendBytes(res, 200, 'image/png', avatarImage(filePath));
    }
    throw new HttpError(404, `Nothing is served at ${url.pathname}`);
  }

  // ---------------------------------------------------------- help pages

  function help(req, res, url) {
    requireMethod(req, 'GET', 'HEAD');
    const page = helpPage(url.pathname);
    if (!page) throw new HttpError(404, `No help page at ${url.pathname}`);
    return sendBytes(res, 200, 'text/html; charset=utf-8', page, { 'Cache-Control': 'public, max-age=3600' });
  }

  // ---------------------------------------------------------- faults and routing

  function applyFault(req, res, fault) {
    if (fault.drop) {
      req.socket.destroy();
      return true;
    }
    if (fault.status) {
      const headers = fault.location ? { Location: fault.location } : {};
      sendJson(res, fault.status, { errors: [{ message: `Injected HTTP status ${fault.status}` }] }, headers);
      return true;
    }
    if (fault.malformed) {
      sendBytes(res, 200, 'application/json; charset=utf-8', Buffer.from('{"data": {"truncated": [1, 2'));
      return true;
    }
    if (fault.empty) {
      sendBytes(res, 200, 'application/json; charset=utf-8', Buffer.alloc(0));
      return true;
    }
    return false;
  }

  async function handle(req, res) {
    const url = new URL(req.url, base);
    if (url.pathname.startsWith('/__stand-in/')) return admin(req, res, url);

    const body = await readBody(req);
    const graphqlRequest = url.pathname === '/graphql' ? jsonOrNull(body) : null;
    const operationName = typeof graphqlRequest?.operationName === 'string' ? graphqlRequest.operationName : null;
    const entry = {
      number: ++received,
      at: new Date().toISOString(),
      method: req.method,
      path: url.pathname,
      query: Object.fromEntries(url.searchParams),
      authorization: req.headers.authorization ?? null,
      operationName,
      status: null,
    };
    if (url.pathname === '/graphql') entry.variables = graphqlRequest?.variables ?? null;
    if (url.pathname === '/connect/token') entry.form = maskedForm(body);
    record(entry);
    res.on('finish', () => {
      entry.status = res.statusCode;
    });
    // Answered, or given up by the client: what had come by then tells
    // which requests came while this one was on its way.
    res.on('close', () => {
      entry.endedAt = new Date().toISOString();
      entry.endedAfter = received;
    });

    let fault = null;
    try {
      fault = req.headers[FAULT_HEADER] ? parseFault(req.headers[FAULT_HEADER]) : faults.take(url.pathname, operationName);
    } catch (error) {
      if (error instanceof FaultError) throw new HttpError(400, error.message);
      throw error;
    }
    if (fault?.delay) await new Promise((resolve) => setTimeout(resolve, fault.delay));
    if (fault && applyFault(req, res, fault)) return undefined;

    switch (url.pathname) {
      case '/connect/token':
        return token(req, res, body);
      case '/connect/passwordless':
        return signInLink(req, res, url);
      case '/graphql':
        return graphql(req, res, body, fault);
      default:
        return url.pathname.startsWith('/help/') ? help(req, res, url) : download(req, res, url);
    }
  }

  server.on('request', (req, res) => {
    handle(req, res).catch((error) => {
      if (res.headersSent) return res.destroy();
      if (error instanceof HttpError || error instanceof FaultError) {
        return sendJson(res, error.status ?? 400, { error: error.message });
      }
      console.error(error);
      return sendJson(res, 500, { error: 'The stand-in failed; see its log' });
    });
  });

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      resolve();
    });
  });
  const address = server.address();
  base = `https://${address.family === 'IPv6' ? `[${address.address}]` : address.address}:${address.port}`;
  store = createStore({ today: startOfDay(today), base, crmSeed });
  executor = new Executor(store);
  makeIndexes();

  return { url: base, port: address.port, caFile, store, close: closeServer };
}
