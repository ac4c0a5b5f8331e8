#!/usr/bin/env node
// Starts and stops the local stand-in for the CRM service. See README.md.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const SCRIPT = fileURLToPath(import.meta.url);
const HERE = path.dirname(SCRIPT);
const START_TIMEOUT_MS = 30000;
const CRM_SEED_VARIABLE = 'VELLOMAR_STAND_IN_CRM_SEED';
const STOP_TIMEOUT_MS = 10000;

const USAGE = `Usage: node stand-in.js <command> [options]

Commands:
  start    start the stand-in in the background and wait until it answers
  stop     stop the stand-in started from the data folder
  run      run the stand-in in the foreground (Ctrl-C stops it)
  status   tell whether a stand-in runs from the data folder

Options:
  --host <address>          loopback address to listen on (default 127.0.0.1)
  --port <number>           port to listen on, 0 for any free one (default 8443)
  --data-dir <folder>       folder for the certificate, state file and log (default Tools/service/.data)
  --today <YYYY-MM-DD>      the day the sample data is arranged around (default: the current day)
  --token-lifetime <secs>   lifetime of access tokens in seconds (default 3600)
  --crm-seed <number>       serve a data set at a recruitment CRM's size made from this seed (a whole
                            number): the sample data and 50,000 candidates, 4,000 companies, 10,000
                            contacts, 3,000 jobs with hundreds of matches each, and 200 tasks today for
                            the sample user; the same seed makes the same data (default: the sample data
                            alone). start also takes it from the environment variable ${CRM_SEED_VARIABLE}
`;

function fail(message) {
  console.error(message);
  process.exit(1);
}

function options() {
  let parsed;
  try {
    parsed = parseArgs({
      allowPositionals: true,
      options: {
        host: { type: 'string', default: '127.0.0.1' },
        port: { type: 'string', default: '8443' },
        'data-dir': { type: 'string', default: path.join(HERE, '.data') },
        today: { type: 'string' },
        'token-lifetime': { type: 'string', default: '3600' },
        'crm-seed': { type: 'string' },
        help: { type: 'boolean', short: 'h' },
      },
    });
  } catch (error) {
    fail(`${error.message}\n\n${USAGE}`);
  }
  const { values, positionals } = parsed;
  if (values.help || positionals.length !== 1) fail(USAGE);
  const number = (name, min, max, text = values[name], label = `--${name}`) => {
    const value = Number(text);
    if (!/^\d+$/.test(String(text).trim()) || !Number.isInteger(value) || value < min || value > max) {
      fail(`${label} needs a whole number from ${min} to ${max}`);
    }
    return value;
  };
  // Only start reads the environment: the runs of the tests and window flows
  // keep to the sample data whatever the shell they came from holds.
  const command = positionals[0];
  const fromEnvironment = values['crm-seed'] === undefined && command === 'start' && Boolean(process.env[CRM_SEED_VARIABLE]);
  const crmSeed = fromEnvironment ? process.env[CRM_SEED_VARIABLE] : values['crm-seed'];
  return {
    command,
    host: values.host,
    port: number('port', 0, 65535),
    dataDir: path.resolve(values['data-dir']),
    today: values.today,
    tokenLifetime: number('token-lifetime', 1, 365 * 24 * 3600),
    crmSeed: crmSeed === undefined ? null : number('crm-seed', 0, 2 ** 32 - 1, crmSeed, fromEnvironment ? CRM_SEED_VARIABLE : undefined),
  };
}

const stateFile = (dataDir) => path.join(dataDir, 'stand-in.json');
const logFile = (dataDir) => path.join(dataDir, 'stand-in.log');

function readState(dataDir) {
  try {
    return JSON.parse(fs.readFileSync(stateFile(dataDir), 'utf8'));
  } catch {
    return null;
  }
}

function isAlive(pid) {
  try {
    process.kill(pid, 0);
  } catch (error) {
    return error.code === 'EPERM';
  }
  // An exited process that its new parent has not reaped yet still answers
  // the signal test; on Linux its state tells it apart.
  try {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2)[0] !== 'Z';
  } catch {
    return true;
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function adminRequest(state, method, route) {
  return new Promise((resolve, reject) => {
    const request = https.request(
      `${state.url}/__stand-in${route}`,
      { method, ca: fs.readFileSync(state.caFile), timeout: 3000 },
      (response) => {
        let body = '';
        response.on('data', (chunk) => (body += chunk));
        response.on('end', () => resolve({ status: response.statusCode, body }));
      },
    );
    request.on('timeout', () => request.destroy(new Error('The stand-in did not answer in time')));
    request.on('error', reject);
    request.end();
  });
}

async function answers(state) {
  try {
    return (await adminRequest(state, 'GET', '/health')).status === 200;
  } catch {
    return false;
  }
}

/** True when pid is a stand-in started by this script (guards against a reused process id). */
function isStandIn(pid) {
  try {
    const commandLine = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
    return commandLine.some((arg) => path.basename(arg) === path.basename(SCRIPT)) && commandLine.includes('run');
  } catch {
    return false;
  }
}

async function waitForExit(pid, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (isAlive(pid)) {
    if (Date.now() > deadline) return false;
    await sleep(100);
  }
  return true;
}

async function stop({ dataDir }, quiet = false) {
  const state = readState(dataDir);
  if (!state || !isAlive(state.pid)) {
    fs.rmSync(stateFile(dataDir), { force: true });
    if (!quiet) console.log(`No stand-in runs from ${dataDir}`);
    return;
  }
  try {
    await adminRequest(state, 'POST', '/shutdown');
  } catch {
    // Not answering: fall back to a signal below.
  }
  if (!(await waitForExit(state.pid, STOP_TIMEOUT_MS))) {
    if (!isStandIn(state.pid)) fail(`Process ${state.pid} in ${stateFile(dataDir)} is not a stand-in; not stopping it`);
    process.kill(state.pid, 'SIGTERM');
    if (!(await waitForExit(state.pid, STOP_TIMEOUT_MS))) fail(`The stand-in (pid ${state.pid}) did not stop`);
  }
  fs.rmSync(stateFile(dataDir), { force: true });
  if (!quiet) console.log(`Stopped the stand-in at ${state.url}`);
}

async function checkDependencies() {
  try {
    await import('graphql');
  } catch {
    fail(`graphql-js is not installed: run "npm ci" in ${HERE}`);
  }
}

async function start(opts) {
  await checkDependencies();
  fs.mkdirSync(opts.dataDir, { recursive: true, mode: 0o700 });
  const running = readState(opts.dataDir);
  if (running && isAlive(running.pid)) {
    console.log(`Restarting the stand-in that runs from ${opts.dataDir}`);
    await stop(opts, true);
  }
  fs.rmSync(stateFile(opts.dataDir), { force: true });

  const log = fs.openSync(logFile(opts.dataDir), 'a');
  const args = [SCRIPT, 'run', '--host', opts.host, '--port', String(opts.port), '--data-dir', opts.dataDir];
  args.push('--token-lifetime', String(opts.tokenLifetime));
  if (opts.today) args.push('--today', opts.today);
  if (opts.crmSeed !== null) args.push('--crm-seed', String(opts.crmSeed));
  const child = spawn(process.execPath, args, { detached: true, stdio: ['ignore', log, log] });
  fs.closeSync(log);
  let exited = false;
  child.on('exit', () => (exited = true));
  child.unref();

  const deadline = Date.now() + START_TIMEOUT_MS;
  while (Date.now() < deadline) {
    await sleep(100);
    if (exited) break;
    const state = readState(opts.dataDir);
    if (state?.pid === child.pid && (await answers(state))) {
      console.log(`Stand-in service running at ${state.url} (pid ${state.pid})`);
      console.log(`API host: ${state.url.replace('https://', '')}`);
      console.log(`CA file:  ${state.caFile}`);
      console.log(`Log:      ${logFile(opts.dataDir)}`);
      if (opts.crmSeed !== null) console.log(`Data:     the CRM-sized data set of seed ${opts.crmSeed}`);
      return;
    }
  }
  if (!exited) process.kill(child.pid, 'SIGTERM');
  const tail = fs.readFileSync(logFile(opts.dataDir), 'utf8').split('\n').slice(-20).join('\n');
  fail(`The stand-in did not start:\n${tail}`);
}

async function run(opts) {
  await checkDependencies();
  const { startStandIn } = await import('./lib/server.js');
  const { parseLocalDay } = await import('./lib/dates.js');
  let today = new Date();
  if (opts.today) {
    try {
      today = parseLocalDay(opts.today);
    } catch (error) {
      fail(error.message);
    }
  }
  let standIn;
  const finish = async () => {
    await standIn.close();
    if (readState(opts.dataDir)?.pid === process.pid) fs.rmSync(stateFile(opts.dataDir), { force: true });
    process.exit(0);
  };
  try {
    standIn = await startStandIn({ ...opts, today, onShutdown: finish });
  } catch (error) {
    fail(`The stand-in could not start: ${error.message}`);
  }
  const state = { pid: process.pid, url: standIn.url, caFile: standIn.caFile };
  const temporary = `${stateFile(opts.dataDir)}.${process.pid}`;
  fs.writeFileSync(temporary, JSON.stringify(state, null, 2));
  fs.renameSync(temporary, stateFile(opts.dataDir));
  process.on('SIGINT', finish);
  process.on('SIGTERM', finish);
  console.log(`Stand-in service listening at ${standIn.url}; CA file ${standIn.caFile}`);
}

async function status({ dataDir }) {
  const state = readState(dataDir);
  if (state && isAlive(state.pid) && (await answers(state))) {
    console.log(`Running at ${state.url} (pid ${state.pid}); CA file ${state.caFile}`);
  } else {
    console.log(`No stand-in runs from ${dataDir}`);
    process.exitCode = 3;
  }
}

const opts = options();
const commands = { start, stop, run, status };
if (!commands[opts.command]) fail(USAGE);
await commands[opts.command](opts);
