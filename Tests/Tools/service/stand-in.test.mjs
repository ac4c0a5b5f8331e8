// End-to-end tests of the CRM stand-in, against the instance that the "service"
// CTest fixture started (VELLOMAR_SERVICE_HOST, VELLOMAR_SERVICE_CA). The
// operation documents in operations/ are the app's documents, character for
// character.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import https from 'node:https';
import os from 'node:os';
import path from 'node:path';
import { before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const SERVICE_DIR = path.resolve(HERE, '../../../Tools/service');
const HOST = process.env.VELLOMAR_SERVICE_HOST;
const CA_FILE = process.env.VELLOMAR_SERVICE_CA;
assert.ok(HOST && CA_FILE, 'Run these tests through CTest (ctest -L service) so the service fixture starts the stand-in');
const CA = fs.readFileSync(CA_FILE);
const USER = process.env.VELLOMAR_SERVICE_USER;
const PASSWORD = process.env.VELLOMAR_SERVICE_PASSWORD;
const BASIC = { Authorization: 'Basic ' };
const run = promisify(execFile);

const OPERATIONS_DIR = path.join(HERE, 'operations');
const documents = Object.fromEntries(
  fs.readdirSync(OPERATIONS_DIR).map((file) => [path.basename(file, '.graphql'), fs.readFileSync(path.join(OPERATIONS_DIR, file), 'utf8')]),
);

function request(method, target, { headers = {}, body, ca = CA } = {}) {
  const url = target.startsWith('https://') ? target : `https://${HOST}${target}`;
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const req = https.request(url, { method, headers, ca: ca ?? undefined, agent: false }, (res) => {
      const chunks = [];
      res.on('data', (chunk) => chunks.push(chunk));
      res.on('end', () => {
        const bytes = Buffer.concat(chunks);
        resolve({
          status: res.statusCode,
          headers: res.headers,
          bytes,
          text: bytes.toString('utf8'),
          elapsed: Date.now() - started,
          json: () => JSON.parse(bytes.toString('utf8')),
        });
      });
    });
    req.on('error', reject);
    req.end(body);
  });
}

/** A form body encoded the way the app encodes it: blanks as %20, never "+". */
function form(fields) {
  return Object.entries(fields)
    .map(([key, value]) => `${key}=${encodeURIComponent(value)}`)
    .join('&');
}

function tokenRequest(fields, headers = BASIC) {
  return request('POST', '/connect/token', {
    headers: { ...headers, 'Content-Type': 'application/x-www-form-urlencoded' },
    body: form(fields),
  });
}

async function signIn() {
  const response = await tokenRequest({ username: USER, password: PASSWORD, grant_type: 'password', scope: 'read write offline_access' });
  assert.equal(response.status, 200, response.text);
  return response.json();
}

/** The Authorization value of a GraphQL request: the API host of the token answer, a blank and the access token. */
const sessionToken = (token) => `${new URL(token.api).hostname} ${token.access_token}`;

function graphql(token, operationName, variables, headers = {}) {
  return request('POST', '/graphql', {
    headers: { Authorization: sessionToken(token), 'Content-Type': 'application/json', ...headers },
    body: JSON.stringify({ operationName, query: documents[operationName], variables }),
  });
}

async function graphqlData(token, operationName, variables) {
  const response = await graphql(token, operationName, variables);
  assert.equal(response.status, 200, response.text);
  const answer = response.json();
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data;
}

const admin = (method, route, body) =>
  request(method, `/__stand-in${route}`, { headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body) });

let today;
const iso = (date) => date.toISOString();
const daysFrom = (date, days) => new Date(date.getFullYear(), date.getMonth(), date.getDate() + days);
const todayRange = () => ({ start: iso(today), end: iso(daysFrom(today, 1)) });
/** The variables the app sends with CurrentUser: today, the next day and the month around them. */
function currentUserVariables() {
  const monthStart = new Date(today.getFullYear(), today.getMonth(), 1);
  const nextMonthStart = new Date(today.getFullYear(), today.getMonth() + 1, 1);
  return {
    today: iso(today),
    nextDay: iso(daysFrom(today, 1)),
    monthStart: iso(monthStart),
    monthEnd: iso(daysFrom(nextMonthStart, -1)),
    nextMonthStart: iso(nextMonthStart),
  };
}
const tasksOfToday = (overrides) => ({
  ...todayRange(),
  overdue: iso(today),
  includeCompleted: true,
  includeOverdue: true,
  order: 'DUE_DATE',
  offset: 0,
  limit: 100,
  ...overrides,
});

before(async () => {
  const reset = await admin('POST', '/reset');
  assert.equal(reset.status, 200, reset.text);
  const [year, month, day] = (await admin('GET', '/health')).json().today.split('-').map(Number);
  today = new Date(year, month - 1, day);
});

test('TLS verifies against the CA file and fails without it', async () => {
  assert.equal((await admin('GET', '/health')).status, 200);
  await assert.rejects(request('GET', '/__stand-in/health', { ca: null }), (error) => /certificate/i.test(error.message));
});

test('the password grant answers a session and a refresh replaces its tokens once', async () => {
  const token = await signIn();
  assert.deepEqual(Object.keys(token).sort(), ['access_token', 'account', 'api', 'expires_in', 'instance', 'refresh_token', 'token_type']);
  assert.ok(Number.isInteger(token.expires_in) && Number.isInteger(token.account));
  assert.ok(new URL(token.api).hostname);

  const refresh = { username: USER, grant_type: 'refresh_token', refresh_token: token.refresh_token };
  const refreshed = await tokenRequest(refresh);
  assert.equal(refreshed.status, 200, refreshed.text);
  const next = refreshed.json();
  assert.notEqual(next.access_token, token.access_token);
  assert.notEqual(next.refresh_token, token.refresh_token);
  await graphqlData(next, 'UserTask', { id: 9001 });

  const reused = await tokenRequest(refresh);
  assert.equal(reused.status, 400);
  assert.equal(reused.json().error, 'invalid_grant');
});

test('the token endpoint refuses bad requests with OAuth errors', async () => {
  const password = { username: USER, password: PASSWORD, grant_type: 'password', scope: 'read write offline_access' };
  const cases = [
    ['wrong password', { ...password, password: 'wrong' }, BASIC, 400, 'invalid_grant'],
    ['unknown user', { ...password, username: 'nobody@example.com' }, BASIC, 400, 'invalid_grant'],
    ['no client authentication', password, {}, 401, 'invalid_client'],
    ['no user name', { ...password, username: '' }, BASIC, 400, 'invalid_request'],
    ['unknown scope', { ...password, scope: 'read admin' }, BASIC, 400, 'invalid_scope'],
    ['unknown grant', { ...password, grant_type: 'client_credentials' }, BASIC, 400, 'unsupported_grant_type'],
    ['unknown refresh token', { username: USER, grant_type: 'refresh_token', refresh_token: 'nope' }, BASIC, 400, 'invalid_grant'],
  ];
  for (const [name, fields, headers, status, error] of cases) {
    const response = await tokenRequest(fields, headers);
    assert.equal(response.status, status, name);
    assert.equal(response.json().error, error, name);
  }
  const other = await signIn();
  const foreign = await tokenRequest({ username: 'jamie.ortega@northwind.example', grant_type: 'refresh_token', refresh_token: other.refresh_token });
  assert.equal(foreign.status, 400, 'a refresh token belongs to its user');
});

test('the e-mailed sign-in link request answers true for a complete request', async () => {
  const query = {
    client_id: 'vellomar.mobile',
    response_type: 'code',
    response_mode: 'email',
    scope: 'read write offline_access',
    redirect_uri: 'https://app.example/signin',
    state: '417',
    login_hint: USER,
    prompt: 'none',
  };
  const link = (fields, headers = BASIC) => request('GET', `/connect/passwordless?${form(fields)}`, { headers });
  const accepted = await link(query);
  assert.equal(accepted.status, 200);
  assert.equal(accepted.json(), true);
  const { login_hint: _, ...withoutHint } = query;
  assert.equal((await link(withoutHint)).status, 400);
  assert.equal((await link({ ...query, client_id: 'other' })).status, 400);
  assert.equal((await link(query, {})).status, 401);
});

test('GraphQL requests need the API host and a live access token', async () => {
  const token = await signIn();
  const withAuthorization = (value) =>
    request('POST', '/graphql', {
      headers: { 'Content-Type': 'application/json', ...(value === null ? {} : { Authorization: value }) },
      body: JSON.stringify({ operationName: 'UserTask', query: documents.UserTask, variables: { id: 9001 } }),
    });
  for (const refused of [null, `Bearer ${token.access_token}`, `other.host ${token.access_token}`, `${new URL(token.api).hostname} not-a-token`]) {
    const response = await withAuthorization(refused);
    assert.equal(response.status, 401, String(refused));
    assert.equal(response.json().errors[0].extensions.code, 'UNAUTHENTICATED');
  }
  assert.equal((await withAuthorization(sessionToken(token))).status, 200);

  const expired = await admin('POST', '/tokens/expire', { which: 'all' });
  assert.equal(expired.status, 200);
  assert.equal((await withAuthorization(sessionToken(token))).status, 401);
  const refresh = await tokenRequest({ username: USER, grant_type: 'refresh_token', refresh_token: token.refresh_token });
  assert.equal(refresh.status, 400);
  assert.equal(refresh.json().error, 'invalid_grant');
});

test('every operation of the app runs against the sample data without errors', async () => {
  const token = await signIn();
  const day = todayRange();
  const month = currentUserVariables();
  const page = { offset: 0, limit: 10 };
  const variables = {
    CurrentUser: month,
    Users: { offset: 0, limit: 1000 },
    CandidatesByKeyword: { keywords: ['SQL', 'Figma'], matchAll: false, excludingJobId: 5001, offset: 0, limit: 50 },
    UserDashboard: { userId: 101, dayStart: day.start, dayEnd: day.end, monthStart: month.monthStart, monthEnd: month.nextMonthStart },
    CandidatesByName: { name: 'Okafor', ...page },
    ContactsByName: { name: 'Hannah', ...page },
    CompaniesByName: { name: 'Atlas', ...page },
    JobsByTitle: { title: 'Engineer', ...page },
    QuickSearchAll: { searchText: 'north', ...page },
    QuickSearchCandidates: { searchText: 'Sofia', ...page },
    QuickSearchCompanies: { searchText: 'Bright', ...page },
    QuickSearchContacts: { searchText: 'Liu', ...page },
    QuickSearchJobs: { searchText: 'Data', ...page },
    UserTasksByDateRange: tasksOfToday(),
    UserTask: { id: 9008 },
    UserInterviewsByDateRange: { ...day, offset: 0, limit: 50 },
    FilteredCalendarByDateRange: {
      start: iso(daysFrom(today, -7)),
      end: iso(daysFrom(today, 35)),
      overdue: day.start,
      includeOverdue: true,
      timezoneId: 'Europe/London',
      offset: 0,
      limit: 100,
    },
    CandidateDetail: { id: 2001 },
    CandidateDocuments: { id: 2001, offset: 0, limit: 100 },
    ContactDetail: { id: 3001 },
    ContactDocuments: { id: 3001, offset: 0, limit: 100 },
    CompanyDetail: { id: 4001 },
    CompanyDocuments: { id: 4001, offset: 0, limit: 100 },
    JobDetail: { id: 5001 },
    JobDocuments: { id: 5001, offset: 0, limit: 100 },
    AddUserTask: { task: { title: 'Call back', assignees: [{ id: 101 }], isAllDay: false, reminder: 'NONE', reminderMinutes: 15 } },
    UpdateUserTask: { task: { id: 9009, title: 'Draft the proposal', assignees: [{ id: 101 }], isAllDay: false, reminder: 'NONE', reminderMinutes: -1 } },
    UpdateUserTaskCompletion: { ID: 9004, completed: true },
    DeleteUserTask: { ID: 9011 },
  };
  assert.deepEqual(Object.keys(variables).sort(), Object.keys(documents).sort());
  for (const [operationName, values] of Object.entries(variables)) {
    const data = await graphqlData(token, operationName, values);
    assert.ok(Object.values(data)[0], operationName);
  }
});

test('the sample tasks and interviews are arranged around today', async () => {
  const token = await signIn();
  const { userTasksByDateRange: all } = await graphqlData(token, 'UserTasksByDateRange', tasksOfToday());
  const before = (task) => task.startAt && Date.parse(task.startAt) < today.getTime();
  assert.ok(all.items.some((task) => before(task) && !task.isCompleted), 'an overdue task');
  assert.ok(all.items.some((task) => task.isCompleted), 'a completed task');
  assert.ok(all.items.some((task) => task.isAllDay), 'an all-day task');
  assert.ok(all.items.every((task) => task.assignees.some((assignee) => assignee.id === 101)), 'only the user\'s tasks');
  const open = all.items.filter((task) => !task.isCompleted);
  assert.deepEqual(
    all.sections.map(({ value, count }) => ({ value, count })),
    [
      { value: false, count: open.length },
      { value: true, count: all.items.length - open.length },
    ],
  );
  assert.deepEqual(all.items.slice(0, open.length), open, 'open tasks come before completed ones');

  const { userTasksByDateRange: current } = await graphqlData(token, 'UserTasksByDateRange', tasksOfToday({ includeOverdue: false, includeCompleted: false }));
  assert.ok(current.items.length > 0);
  assert.ok(current.items.every((task) => !before(task) && !task.isCompleted));

  const { userTasksByDateRange: paged } = await graphqlData(token, 'UserTasksByDateRange', tasksOfToday({ offset: 1, limit: 2 }));
  assert.deepEqual(paged.items.map((task) => task.id), all.items.slice(1, 3).map((task) => task.id));
  assert.equal(paged.total, all.total);

  const { userInterviewsByDateRange: interviews } = await graphqlData(token, 'UserInterviewsByDateRange', { ...todayRange(), offset: 0, limit: 50 });
  assert.ok(interviews.total >= 2);
  const { currentUser } = await graphqlData(token, 'CurrentUser', currentUserVariables());
  assert.equal(currentUser.user.dashboard.interviewsByDateRange.quantity, interviews.total);
});

test('task mutations change the data for later requests', async () => {
  const token = await signIn();
  const start = new Date(today.getTime() + 13 * 3600 * 1000);
  const { addUserTask } = await graphqlData(token, 'AddUserTask', {
    task: {
      title: 'Prepare interview pack',
      assignees: [{ id: 101 }, { id: 103 }],
      primaryRecord: { candidate: { id: 2004 } },
      priority: 'HIGH',
      startAt: iso(start),
      isAllDay: false,
      jobs: [{ id: 5003 }],
      reminder: 'NONE',
      reminderMinutes: 30,
    },
  });
  const id = addUserTask.value.id;
  const listed = async () => (await graphqlData(token, 'UserTasksByDateRange', tasksOfToday())).userTasksByDateRange.items.find((task) => task.id === id);
  const added = await listed();
  assert.equal(added.title, 'Prepare interview pack');
  assert.equal(added.primaryRecord.candidate.lastName, 'Rahman');
  assert.deepEqual(added.jobs.map((job) => job.id), [5003]);
  assert.equal(added.candidates, null, 'an absent list stays absent');

  const { updateUserTask } = await graphqlData(token, 'UpdateUserTask', {
    task: {
      id,
      title: 'Prepare the interview pack',
      assignees: [{ id: 101 }],
      startAt: iso(start),
      isAllDay: false,
      jobs: [],
      reminder: 'NONE',
      reminderMinutes: -1,
    },
  });
  assert.equal(updateUserTask.value.title, 'Prepare the interview pack');
  assert.equal(updateUserTask.value.primaryRecord, null);
  assert.deepEqual(updateUserTask.value.jobs, []);
  assert.equal(updateUserTask.value.isCompleted, false, 'an update leaves completion alone');

  const { updateUserTaskCompletion } = await graphqlData(token, 'UpdateUserTaskCompletion', { ID: id, completed: true });
  assert.equal(updateUserTaskCompletion.value.id, id);
  assert.equal(updateUserTaskCompletion.value.isCompleted, true);
  assert.ok((await listed()).completedAt);

  assert.equal((await graphqlData(token, 'DeleteUserTask', { ID: id })).deleteUserTask.isDeleted, true);
  assert.equal(await listed(), undefined);
  assert.equal((await graphqlData(token, 'DeleteUserTask', { ID: id })).deleteUserTask.isDeleted, false);
  assert.equal((await graphqlData(token, 'UpdateUserTaskCompletion', { ID: id, completed: true })).updateUserTaskCompletion.value, null);

  for (const [name, task, message] of [
    ['blank title', { title: '  ', assignees: [{ id: 101 }], isAllDay: false, reminder: 'NONE', reminderMinutes: -1 }, /title/],
    ['unknown assignee', { title: 'x', assignees: [{ id: 999 }], isAllDay: false, reminder: 'NONE', reminderMinutes: -1 }, /assignees/],
    ['end before start', { title: 'x', assignees: [], startAt: iso(start), endAt: iso(today), isAllDay: false, reminder: 'NONE', reminderMinutes: -1 }, /endAt/],
  ]) {
    const answer = (await graphql(token, 'AddUserTask', { task })).json();
    assert.equal(answer.data, null, name);
    assert.match(answer.errors[0].message, message, name);
    assert.equal(answer.errors[0].extensions.code, 'BAD_USER_INPUT', name);
  }
});

test('malformed operations and variables are request errors', async () => {
  const token = await signIn();
  const post = (body) =>
    request('POST', '/graphql', { headers: { Authorization: sessionToken(token), 'Content-Type': 'application/json' }, body: JSON.stringify(body) });
  const cases = [
    ['syntax error', { query: 'query {' }],
    ['unknown field', { query: '{ currentUser { nickname } }' }],
    ['Long given as text', { operationName: 'UserTask', query: documents.UserTask, variables: { id: '9001' } }],
    [
      'DateTime that is no date',
      {
        operationName: 'UserInterviewsByDateRange',
        query: documents.UserInterviewsByDateRange,
        variables: { start: 'today', end: 'tomorrow', offset: 0, limit: 1 },
      },
    ],
  ];
  for (const [name, body] of cases) {
    const response = await post(body);
    assert.equal(response.status, 400, name);
    assert.ok(response.json().errors.length > 0, name);
  }
  const missing = (await graphql(token, 'CandidateDetail', { id: 42 })).json();
  assert.equal(missing.data, null);
  assert.equal(missing.errors[0].extensions.code, 'NOT_FOUND');
});

test('documents and avatars download with the authorization their URL version asks for', async () => {
  const token = await signIn();
  const { candidateDetail } = await graphqlData(token, 'CandidateDocuments', { id: 2001, offset: 0, limit: 100 });
  const url = (fileName) => candidateDetail.projectedAttachments.find((attachment) => attachment.fileName === fileName).fileUrl;
  const cv = url('Daniel_Okafor_CV.pdf');
  const letter = url('Daniel_Okafor_Cover_Letter.txt');
  assert.match(new URL(cv).pathname, /^\/v1\//);
  assert.match(new URL(letter).pathname, /^\/v2\//);
  const access = token.access_token;
  const cases = [
    ['v1 with Bearer2', cv, `Bearer2 ${access}`, 200, 'application/pdf'],
    ['v1 with Bearer', cv, `Bearer ${access}`, 401],
    ['v1 with a stale token', cv, 'Bearer2 stale', 401],
    ['v2 with Bearer', letter, `Bearer ${access}`, 200, 'text/plain; charset=utf-8'],
    ['v2 without a token', letter, null, 401],
    ['v2 as PDF', `${letter}?accept=pdf`, `Bearer ${access}`, 200, 'application/pdf'],
    ['unknown document', letter.replace('10002', '19999'), `Bearer ${access}`, 404],
  ];
  for (const [name, target, authorization, status, type] of cases) {
    const response = await request('GET', target, { headers: authorization ? { Authorization: authorization } : {} });
    assert.equal(response.status, status, name);
    if (type) assert.equal(response.headers['content-type'], type, name);
  }
  const pdf = await request('GET', `${letter}?accept=pdf`, { headers: { Authorization: `Bearer ${access}` } });
  assert.equal(pdf.bytes.subarray(0, 5).toString(), '%PDF-');
  assert.match(pdf.headers['content-disposition'], /Daniel_Okafor_Cover_Letter\.pdf/);

  const { candidateDetail: sofia } = await graphqlData(token, 'CandidateDetail', { id: 2002 });
  const moved = await request('GET', sofia.avatarUrl);
  assert.equal(moved.status, 302);
  const image = await request('GET', moved.headers.location);
  assert.equal(image.status, 200);
  assert.deepEqual([...image.bytes.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  const { currentUser } = await graphqlData(token, 'CurrentUser', currentUserVariables());
  assert.equal((await request('GET', currentUser.user.avatarUrl)).status, 401, 'a v2 avatar needs the token');
  assert.equal((await request('GET', currentUser.user.avatarUrl, { headers: { Authorization: `Bearer ${access}` } })).status, 200);
});

test('the help page on valid document types lists what the app lets a person upload', async () => {
  // The app's own list and limit, as its add-document form checks a picked file.
  const appSource = (file) => fs.readFileSync(path.resolve(HERE, '../../../VellomarMobile', file), 'utf8');
  const list = /listSupportedFileTypes\(\) \{[^}]*\{([^}]*)\}/.exec(appSource('Controllers/AppConfiguration.cpp'))[1];
  const accepted = [...list.matchAll(/"([^"]+)"/g)].map((match) => match[1]);
  const limit = /limitFileSize = ([^;]+);/.exec(appSource('Configuration/Sizes.h'))[1];
  const bytes = limit.split('*').reduce((product, factor) => product * Number.parseInt(factor, 10), 1);
  assert.equal(accepted.length, 43);

  const page = await request('GET', '/help/document-types');
  assert.equal(page.status, 200);
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.match(page.text, /id="uploading-documents"/, 'the section the app\'s link names');
  const listed = [...page.text.matchAll(/<td><code>\.([a-z0-9]+)<\/code><\/td>/g)].map((match) => match[1]);
  assert.deepEqual([...listed].sort(), [...accepted].sort());
  assert.ok(page.text.includes(`${bytes.toLocaleString('en-GB')} bytes`), `the limit of ${bytes} bytes`);
  assert.match(page.text, /<strong>25 MB<\/strong>/);

  assert.equal((await request('HEAD', '/help/document-types')).status, 200);
  assert.equal((await request('GET', '/help/other')).status, 404);
  assert.equal((await request('POST', '/help/document-types')).status, 405);
});

test('the fault header injects each kind of fault', async () => {
  const token = await signIn();
  const withFault = (fault) => graphql(token, 'UserTask', { id: 9001 }, { 'X-Stand-In-Fault': fault });

  const unavailable = await withFault('status=503');
  assert.equal(unavailable.status, 503);
  const redirect = await withFault('status=302; location=https://elsewhere.example/');
  assert.equal(redirect.status, 302);
  assert.equal(redirect.headers.location, 'https://elsewhere.example/');
  const malformed = await withFault('malformed');
  assert.equal(malformed.status, 200);
  assert.throws(() => malformed.json());
  const empty = await withFault('empty');
  assert.equal(empty.status, 200);
  assert.equal(empty.bytes.length, 0);
  const withData = (await withFault('errors=with-data')).json();
  assert.equal(withData.data.userTask.id, 9001);
  assert.equal(withData.errors[0].extensions.code, 'INJECTED_FAULT');
  const withoutData = (await withFault('errors=without-data')).json();
  assert.equal('data' in withoutData, false);
  assert.equal(withoutData.errors.length, 1);
  const delayed = await withFault('delay=300');
  assert.equal(delayed.status, 200);
  assert.ok(delayed.elapsed >= 300, `answered after ${delayed.elapsed} ms`);
  await assert.rejects(withFault('drop'), (error) => ['ECONNRESET', 'EPIPE'].includes(error.code) || /socket hang up/.test(error.message));
  const unknown = await withFault('explode');
  assert.equal(unknown.status, 400);

  const tokenFault = await request('POST', '/connect/token', { headers: { ...BASIC, 'X-Stand-In-Fault': 'status=500' }, body: '' });
  assert.equal(tokenFault.status, 500);
});

test('admin fault rules hit the matching requests the given number of times', async () => {
  const token = await signIn();
  const added = await admin('POST', '/faults', { fault: 'status=500', operation: 'UserTask', times: 2 });
  assert.equal(added.status, 201, added.text);
  const userTask = () => graphql(token, 'UserTask', { id: 9001 });
  assert.equal((await graphql(token, 'JobDetail', { id: 5001 })).status, 200, 'another operation is not hit');
  assert.equal((await userTask()).status, 500);
  assert.equal((await userTask()).status, 500);
  assert.equal((await userTask()).status, 200);
  assert.deepEqual((await admin('GET', '/faults')).json(), []);

  await admin('POST', '/faults', { fault: 'drop', path: '/connect/token', times: 0 });
  await assert.rejects(signIn());
  await assert.rejects(signIn());
  await admin('DELETE', '/faults');
  await signIn();
  assert.equal((await admin('POST', '/faults', { fault: 'nonsense' })).status, 400);
});

test('the request journal keeps what the client sent, with passwords masked, and when each ended', { timeout: 30000 }, async (t) => {
  await admin('DELETE', '/requests');
  const token = await signIn();
  await graphql(token, 'UserTask', { id: 9002 });
  // A request held a minute, given up by the client once another came and
  // was answered meanwhile. It is given up whatever happens here: left open,
  // it would keep the program running for its minute.
  const held = https.request(`https://${HOST}/graphql`, {
    method: 'POST',
    headers: { Authorization: sessionToken(token), 'Content-Type': 'application/json', 'X-Stand-In-Fault': 'delay=60000' },
    ca: CA,
    agent: false,
  });
  held.on('error', () => {});
  let entries;
  try {
    held.end(JSON.stringify({ operationName: 'UserTask', query: documents.UserTask, variables: { id: 9003 } }));
    // Reads the journal until it holds what `until` waits for, no longer
    // than the test runs.
    const journal = async (until) => {
      while (!t.signal.aborted) {
        const read = (await admin('GET', '/requests')).json();
        if (until(read)) return read;
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
      throw new Error('the journal never came to hold what the test waited for');
    };
    await journal((read) => read.length === 3);
    await graphql(token, 'UserTask', { id: 9004 });
    held.destroy();
    entries = await journal((read) => read.length === 4 && read[2].endedAfter !== undefined);
  } finally {
    held.destroy();
  }
  const [tokenEntry, graphqlEntry, heldEntry, answeredEntry] = entries;
  assert.equal(tokenEntry.path, '/connect/token');
  assert.equal(tokenEntry.form.password, '***');
  assert.equal(tokenEntry.form.username, USER);
  assert.equal(graphqlEntry.operationName, 'UserTask');
  assert.deepEqual(graphqlEntry.variables, { id: 9002 });
  assert.equal(graphqlEntry.authorization, sessionToken(token));
  assert.equal(graphqlEntry.status, 200);
  // Numbered as they came; each tells what had come when it ended.
  assert.deepEqual([graphqlEntry, heldEntry, answeredEntry].map((entry) => entry.number - tokenEntry.number), [1, 2, 3]);
  assert.equal(tokenEntry.endedAfter, tokenEntry.number);
  assert.equal(graphqlEntry.endedAfter, graphqlEntry.number);
  assert.deepEqual(heldEntry.variables, { id: 9003 });
  assert.equal(heldEntry.status, null);
  assert.equal(answeredEntry.status, 200);
  // The held request ended once the later one had come and been answered
  // (nothing else came in between): by the journal's count, not by clocks.
  assert.equal(answeredEntry.endedAfter, answeredEntry.number);
  assert.equal(heldEntry.endedAfter, answeredEntry.number);
});

test('the schema holds the types, enums and inputs the app relies on', async () => {
  const token = await signIn();
  const introspection = await request('POST', '/graphql', {
    headers: { Authorization: sessionToken(token), 'Content-Type': 'application/json' },
    body: JSON.stringify({ query: '{ __schema { types { name kind enumValues { name } interfaces { name } } } }' }),
  });
  const types = introspection.json().data.__schema.types.filter((type) => !type.name.startsWith('__'));
  const named = (kind) => types.filter((type) => type.kind === kind);
  assert.equal(named('OBJECT').length, 103);
  assert.deepEqual(
    named('OBJECT').filter((type) => type.interfaces.length).map((type) => [type.name, type.interfaces.map((i) => i.name)]),
    [
      ['Address', ['IAddress']],
      ['Social', ['ISocial']],
    ],
  );
  const enums = Object.fromEntries(named('ENUM').map((type) => [type.name, type.enumValues.map((value) => value.name)]));
  assert.deepEqual(enums, {
    CompanyAttachmentTypeEnum: ['OTHER', 'TERMS'],
    FeeRateTypeEnum: ['NOT_SPECIFIED', 'PERCENTAGE', 'HOURLY_MARGIN', 'DAILY_MARGIN', 'WEEKLY_MARGIN', 'MONTHLY_MARGIN', 'FIXED_FEE'],
    InterviewTypeEnum: ['INTERNAL', 'EXTERNAL'],
    JobDurationUnitEnum: ['HOURS', 'DAYS', 'WEEKS', 'MONTHS'],
    JobTypeEnum: ['RETAINED', 'CONTINGENT', 'CONTINGENT_EXCLUSIVE'],
    OrganizationRole: ['AGENCY', 'CORPORATE'],
    PlacementTypeEnum: ['PERMANENT', 'CONTRACT', 'TEMPORARY', 'CREDIT', 'UNDEFINED'],
    SalaryRateTypeEnum: ['NOT_SPECIFIED', 'HOUR', 'DAY', 'WEEK', 'MONTH', 'YEAR'],
    SearchRecordType: ['CANDIDATE', 'CONTACT', 'COMPANY', 'JOB', 'OPPORTUNITY'],
    SuitabilityEnum: ['PREFERENCE', 'EXCLUSION'],
    UserTaskPriority: ['LOW', 'MEDIUM', 'HIGH'],
    UserTaskReminder: ['NONE', 'MIN10', 'MIN30', 'HOUR01', 'HOUR02', 'HOUR03', 'DAY01', 'DAY02'],
    UserTaskSort: ['DUE_DATE', 'PRIORITY'],
  });
  assert.equal(named('INPUT_OBJECT').length, 12);
  assert.deepEqual(named('SCALAR').map((type) => type.name).sort(), ['Boolean', 'DateTime', 'Float', 'Int', 'Long', 'String']);
});

test('the validator accepts the app documents and names the faults of others', async () => {
  const validator = path.join(SERVICE_DIR, 'validate.js');
  const lengths = {
    CurrentUser: 1760, Users: 321, CandidatesByKeyword: 762, UserDashboard: 595, CandidatesByName: 622, ContactsByName: 695,
    CompaniesByName: 551, JobsByTitle: 842, QuickSearchAll: 578, QuickSearchCandidates: 592, QuickSearchCompanies: 590,
    QuickSearchContacts: 588, QuickSearchJobs: 580, UserTasksByDateRange: 5128, UserTask: 2403, UserInterviewsByDateRange: 2218,
    FilteredCalendarByDateRange: 493, CandidateDetail: 3728, CandidateDocuments: 397, CompanyDocuments: 393, ContactDocuments: 393,
    JobDocuments: 385, ContactDetail: 1869, CompanyDetail: 2578, JobDetail: 3587, AddUserTask: 140, UpdateUserTask: 4708,
    UpdateUserTaskCompletion: 213, DeleteUserTask: 100,
  };
  assert.deepEqual(Object.fromEntries(Object.entries(documents).map(([name, text]) => [name, text.length])), lengths);
  const { stdout } = await run(process.execPath, [validator, OPERATIONS_DIR]);
  assert.match(stdout, /29 of 29 documents valid/);

  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'validate-'));
  try {
    const file = path.join(scratch, 'documents.json');
    fs.writeFileSync(file, JSON.stringify([documents.UserTask, { operationName: 'Broken', query: 'query Broken { userTask(id: 1) { colour } }' }]));
    await assert.rejects(run(process.execPath, [validator, file]), (error) => error.code === 1 && /Broken.*"colour"/.test(error.stderr));
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});

test('start and stop manage a stand-in of their own data folder', async () => {
  const script = path.join(SERVICE_DIR, 'stand-in.js');
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'stand-in-'));
  try {
    const { stdout } = await run(process.execPath, [script, 'start', '--port', '0', '--data-dir', dataDir, '--today', '2030-01-15']);
    assert.match(stdout, /running at https:\/\/127\.0\.0\.1:\d+/);
    const { url, caFile } = JSON.parse(fs.readFileSync(path.join(dataDir, 'stand-in.json'), 'utf8'));
    const health = () => request('GET', `${url}/__stand-in/health`, { ca: fs.readFileSync(caFile) });
    assert.equal((await health()).json().today, '2030-01-15');

    // The sessions it issued outlive a restart, and its folder keeps no token in the clear.
    const tokenAt = async (fields) => {
      const { url: now, caFile: ca } = JSON.parse(fs.readFileSync(path.join(dataDir, 'stand-in.json'), 'utf8'));
      return request('POST', `${now}/connect/token`, {
        ca: fs.readFileSync(ca),
        headers: { ...BASIC, 'Content-Type': 'application/x-www-form-urlencoded' },
        body: form(fields),
      });
    };
    const signedIn = (await tokenAt({ username: USER, password: PASSWORD, grant_type: 'password', scope: 'read write offline_access' })).json();
    await run(process.execPath, [script, 'start', '--port', '0', '--data-dir', dataDir]);
    const refresh = { username: USER, grant_type: 'refresh_token', refresh_token: signedIn.refresh_token };
    const refreshed = await tokenAt(refresh);
    assert.equal(refreshed.status, 200, refreshed.text);
    for (const file of fs.readdirSync(dataDir)) {
      const text = fs.readFileSync(path.join(dataDir, file), 'latin1');
      assert.ok(!text.includes(signedIn.refresh_token) && !text.includes(refreshed.json().refresh_token), file);
    }
    assert.equal((await tokenAt(refresh)).json().error, 'invalid_grant');

    await run(process.execPath, [script, 'stop', '--data-dir', dataDir]);
    await assert.rejects(health(), { code: 'ECONNREFUSED' });
    assert.equal(fs.existsSync(path.join(dataDir, 'stand-in.json')), false);
    await assert.rejects(run(process.execPath, [script, 'status', '--data-dir', dataDir]), { code: 3 });
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
});

test('start serves the CRM-sized data set of the seed in its environment, through every endpoint', async () => {
  const script = path.join(SERVICE_DIR, 'stand-in.js');
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'stand-in-crm-'));
  try {
    const env = { ...process.env, VELLOMAR_STAND_IN_CRM_SEED: '7' };
    const { stdout } = await run(process.execPath, [script, 'start', '--port', '0', '--data-dir', dataDir], { env });
    assert.match(stdout, /CRM-sized data set of seed 7/);
    const { url, caFile } = JSON.parse(fs.readFileSync(path.join(dataDir, 'stand-in.json'), 'utf8'));
    const ca = fs.readFileSync(caFile);
    const at = (method, route, options = {}) => request(method, route.startsWith('https://') ? route : `${url}${route}`, { ca, ...options });
    assert.deepEqual((await at('GET', '/__stand-in/health')).json().dataSet, { name: 'crm', seed: 7 });

    const signedIn = await at('POST', '/connect/token', {
      headers: { ...BASIC, 'Content-Type': 'application/x-www-form-urlencoded' },
      body: form({ username: USER, password: PASSWORD, grant_type: 'password', scope: 'read write offline_access' }),
    });
    const token = signedIn.json();
    const ask = async (operationName, variables) => {
      const response = await at('POST', '/graphql', {
        headers: { Authorization: sessionToken(token), 'Content-Type': 'application/json' },
        body: JSON.stringify({ operationName, query: documents[operationName], variables }),
      });
      assert.equal(response.status, 200, response.text);
      const answer = response.json();
      assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
      return Object.values(answer.data)[0];
    };
    const hits = await ask('QuickSearchCandidates', { searchText: 'engineer', offset: 3000, limit: 50 });
    assert.ok(hits.total > 3050, `${hits.total} hits`);
    assert.equal(hits.items.length, 50);

    const withAvatar = hits.items.find((hit) => hit.avatarUrl);
    assert.equal((await at('GET', withAvatar.avatarUrl)).status, 200, 'a made record\'s avatar');
    const { projectedAttachments: [cv] } = await ask('CandidateDocuments', { id: hits.items[0].entityId, offset: 0, limit: 10 });
    const download = await at('GET', cv.fileUrl, { headers: { Authorization: `Bearer2 ${token.access_token}` } });
    assert.equal(download.status, 200, `${cv.fileUrl}: ${download.text}`);
    assert.equal(download.headers['content-type'], cv.fileType);
    assert.equal((await at('GET', cv.fileUrl.replace('_CV.', '_Other.'), { headers: { Authorization: `Bearer2 ${token.access_token}` } })).status, 404);

    assert.equal((await at('POST', '/__stand-in/reset')).status, 200);
    assert.deepEqual((await at('GET', '/__stand-in/health')).json().dataSet, { name: 'crm', seed: 7 }, 'a reset makes the same data set again');
    await run(process.execPath, [script, 'stop', '--data-dir', dataDir]);
  } finally {
    await run(process.execPath, [script, 'stop', '--data-dir', dataDir]).catch(() => {});
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
});
