// The stand-in's own data against its schema: every record the store can
// answer, asked for with every operation document of the app, in-process.
// graphql-js reports a null where the schema says non-null, a value a scalar
// cannot represent and a failing resolver as errors, so an answer with no
// errors holds only what the schema allows. The large data set is checked the
// same way on a sample of its records and pages.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const LIB = path.resolve(HERE, '../../../Tools/service/lib');
const { Executor } = await import(path.join(LIB, 'executor.js'));
const { createStore } = await import(path.join(LIB, 'data-sets.js'));

const OPERATIONS_DIR = path.join(HERE, 'operations');
const documents = Object.fromEntries(
  fs.readdirSync(OPERATIONS_DIR).map((file) => [path.basename(file, '.graphql'), fs.readFileSync(path.join(OPERATIONS_DIR, file), 'utf8')]),
);

const TODAY = new Date(2031, 2, 12);
const BASE = 'https://127.0.0.1:8443';
const DAY_MS = 24 * 3600 * 1000;
const iso = (ms) => new Date(ms).toISOString();

// What a document's file type must be for the file extensions of the data:
// a media type, never the extension itself.
const MEDIA_TYPES = {
  pdf: 'application/pdf',
  png: 'image/png',
  jpg: 'image/jpeg',
  gif: 'image/gif',
  txt: 'text/plain',
  rtf: 'application/rtf',
  doc: 'application/msword',
  docx: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
  xlsx: 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet',
  csv: 'text/csv',
};

/** About count items spread evenly over a list, with its first and last: all of it for a shorter list. */
function spread(items, count) {
  if (items.length <= count) return items;
  const stride = items.length / (count - 1);
  return Array.from({ length: count }, (_, index) => items[Math.min(items.length - 1, Math.round(index * stride))]);
}

/**
 * Runs the app's documents over the store and collects what is wrong.
 * @param {object} store
 * @param {number} [most] how many records of each kind to ask for, and pages of each list (a tenth as many): all by default
 */
async function checkData(store, most = Infinity) {
  const executor = new Executor(store);
  const problems = [];
  const users = [...store.users.values()];
  const signedIn = store.accounts.map((account) => store.users.get(account.userId));
  const olivia = signedIn[0];
  const asked = new Set();

  async function answer(name, variables, user = olivia) {
    asked.add(name);
    const result = await executor.run(documents[name], { variables, operationName: name, user });
    for (const error of result.errors ?? []) {
      problems.push(`${name} ${JSON.stringify(variables)} as ${user.id}: ${error.message}${error.path ? ` at ${error.path.join('.')}` : ''}`);
    }
    if (!result.errors && !result.data) problems.push(`${name} ${JSON.stringify(variables)}: no data`);
    return result.data ? Object.values(result.data)[0] : null;
  }

  /** Asks for the pages of a list (every stride-th one), checking that no page holds more than asked. */
  async function pages(name, variables, { limit = 50, user, items = (list) => list.items } = {}) {
    const first = await answer(name, { ...variables, offset: 0, limit }, user);
    if (!first) return [];
    const offsets = spread(Array.from({ length: Math.ceil(first.total / limit) }, (_, index) => index * limit), Math.ceil(most / 10));
    const seen = [];
    for (const offset of offsets) {
      const list = offset === 0 ? first : await answer(name, { ...variables, offset, limit }, user);
      if (!list) continue;
      const page = items(list);
      if (page.length > limit) problems.push(`${name} offset ${offset}: ${page.length} items for a page of ${limit}`);
      const expected = Math.min(limit, list.total - offset);
      if (page.length !== expected) problems.push(`${name} offset ${offset}: ${page.length} items where ${expected} remain`);
      seen.push(...page);
    }
    return seen;
  }

  const attachmentsSeen = [];
  const keepAttachments = (record) => {
    if (!record) return;
    attachmentsSeen.push(...(record.projectedAttachments ?? []));
    if (record.projectedTermsAttachment) attachmentsSeen.push(record.projectedTermsAttachment);
  };
  const ids = (table) => spread([...table.keys()], most);

  for (const [detail, documentsOf, table] of [
    ['CandidateDetail', 'CandidateDocuments', store.candidates],
    ['ContactDetail', 'ContactDocuments', store.contacts],
    ['CompanyDetail', 'CompanyDocuments', store.companies],
    ['JobDetail', 'JobDocuments', store.jobs],
  ]) {
    for (const id of ids(table)) {
      keepAttachments(await answer(detail, { id }));
      keepAttachments(await answer(documentsOf, { id, offset: 0, limit: 100 }));
    }
  }

  // A job's candidate matches, as its matches screen asks for them.
  for (const id of ids(store.jobs)) {
    const job = await answer('JobDetail', { id });
    const tags = store.jobs.get(id).skillTags;
    if (!job || !tags) continue;
    const matches = await pages('CandidatesByKeyword', { keywords: tags.tags, matchAll: tags.matchAll, excludingJobId: id });
    if (most === Infinity && matches.length !== job.matchingCandidateCount) {
      problems.push(`job ${id}: ${matches.length} matches listed, ${job.matchingCandidateCount} counted`);
    }
  }

  // The searches and look-ups list every record for an empty text.
  for (const name of ['QuickSearchAll', 'QuickSearchCandidates', 'QuickSearchContacts', 'QuickSearchCompanies', 'QuickSearchJobs']) {
    await pages(name, { searchText: '' });
  }
  await pages('CandidatesByName', { name: '' });
  await pages('ContactsByName', { name: '' });
  await pages('CompaniesByName', { name: '' });
  await pages('JobsByTitle', { title: '' });
  await pages('Users', {});

  // Each signed-in user's own queries, over the whole span of the tasks and interviews.
  const times = [...store.tasks.values(), ...store.interviews.values()].map((item) => Date.parse(item.startAt)).filter(Number.isFinite);
  const start = iso(Math.min(...times) - DAY_MS);
  const end = iso(Math.max(...times) + DAY_MS);
  const today = TODAY.getTime();
  for (const user of users) {
    await answer('UserDashboard', { userId: user.id, dayStart: iso(today), dayEnd: iso(today + DAY_MS), monthStart: iso(today - 11 * DAY_MS), monthEnd: iso(today + 20 * DAY_MS) });
    await pages('UserInterviewsByDateRange', { start, end }, { user });
  }
  for (const user of signedIn) {
    await answer('CurrentUser', { today: iso(today), nextDay: iso(today + DAY_MS), monthStart: iso(today - 11 * DAY_MS), monthEnd: iso(today + 19 * DAY_MS), nextMonthStart: iso(today + 20 * DAY_MS) }, user);
    for (const order of ['DUE_DATE', 'PRIORITY']) {
      await pages('UserTasksByDateRange', { start, end, overdue: iso(today), includeCompleted: true, includeOverdue: true, order }, { user, limit: 100 });
    }
    await pages('FilteredCalendarByDateRange', { start: iso(today - 40 * DAY_MS), end: iso(today + 40 * DAY_MS), overdue: iso(today), includeOverdue: true, timezoneId: 'Europe/London' }, { user, limit: 31 });
  }
  for (const id of spread([...store.tasks.keys()], most)) await answer('UserTask', { id });

  // The task mutations answer the task they changed, linked to a record of each kind.
  const first = (table) => ({ id: table.keys().next().value });
  const links = {
    candidates: [first(store.candidates)],
    contacts: [first(store.contacts)],
    companies: [first(store.companies)],
    jobs: [first(store.jobs)],
    applications: [first(store.applications)],
    placements: [first(store.placements)],
    opportunities: [first(store.opportunities)],
  };
  const task = {
    title: 'Check the data',
    assignees: [{ id: olivia.id }],
    startAt: iso(today + 9 * 3600 * 1000),
    isAllDay: false,
    primaryRecord: { candidate: first(store.candidates), job: first(store.jobs) },
    ...links,
    reminder: 'NONE',
    reminderMinutes: 15,
  };
  const added = await answer('AddUserTask', { task });
  const id = added?.value?.id;
  await answer('UpdateUserTask', { task: { ...task, id, title: 'Check the data again', isCompleted: true } });
  for (const taskId of spread([...store.tasks.keys()], most)) {
    await answer('UpdateUserTaskCompletion', { ID: taskId, completed: !store.tasks.get(taskId).isCompleted });
  }
  await answer('DeleteUserTask', { ID: id });

  const unasked = Object.keys(documents).filter((name) => !asked.has(name));
  if (unasked.length) problems.push(`documents never asked: ${unasked.join(', ')}`);
  for (const attachment of attachmentsSeen) {
    const extension = attachment.fileName.slice(attachment.fileName.lastIndexOf('.') + 1).toLowerCase();
    const wanted = MEDIA_TYPES[extension];
    if (!wanted) problems.push(`document ${attachment.id} ${attachment.fileName}: no media type known for ".${extension}"`);
    else if (attachment.fileType !== wanted) problems.push(`document ${attachment.id} ${attachment.fileName}: file type "${attachment.fileType}", not "${wanted}"`);
  }
  return { problems, attachments: attachmentsSeen.length };
}

/** The problems, one line for each kind (the text after the record's name) with how often it came. */
function report(problems) {
  const kinds = new Map();
  for (const problem of problems) {
    const kind = problem.replace(/^(\S+ \{.*?\}( as \d+)?|document \d+ [^:]*):/, "");
    if (!kinds.has(kind)) kinds.set(kind, { first: problem, count: 0 });
    kinds.get(kind).count += 1;
  }
  const lines = [...kinds.values()].map(({ first, count }) => (count > 1 ? `${first} (and ${count - 1} more like it)` : first));
  return `${problems.length} problems:\n${lines.join('\n')}`;
}

test('every record of the sample data answers every app document as the schema says', async () => {
  const { problems, attachments } = await checkData(createStore({ today: TODAY, base: BASE }));
  assert.ok(problems.length === 0, report(problems));
  assert.ok(attachments > 10, 'the documents of the records were checked');
});

test('the CRM-sized data set answers every app document as the schema says, on a sample of its records and pages', async () => {
  const store = createStore({ today: TODAY, base: BASE, crmSeed: 7 });
  const { problems, attachments } = await checkData(store, 150);
  assert.ok(problems.length === 0, report(problems));
  assert.ok(attachments > 300, 'the documents of the records were checked');
});

test('the CRM-sized data set has a CRM\'s size, matches and day of tasks, and the same seed makes the same data', async () => {
  const store = createStore({ today: TODAY, base: BASE, crmSeed: 7 });
  const executor = new Executor(store);
  const olivia = store.users.get(101);
  const ask = async (name, variables) => {
    const result = await executor.run(documents[name], { variables, operationName: name, user: olivia });
    assert.equal(result.errors, undefined, `${name}: ${JSON.stringify(result.errors)}`);
    return Object.values(result.data)[0];
  };

  assert.ok(store.candidates.size >= 20000, `${store.candidates.size} candidates`);
  for (const kind of ['companies', 'contacts', 'jobs']) assert.ok(store[kind].size >= 2000, `${store[kind].size} ${kind}`);

  const day = { start: iso(TODAY.getTime()), end: iso(TODAY.getTime() + DAY_MS) };
  const today = await ask('UserTasksByDateRange', { ...day, overdue: day.start, includeCompleted: true, includeOverdue: false, order: 'DUE_DATE', offset: 0, limit: 50 });
  assert.equal(today.total, 200, 'a day of 200 tasks');
  assert.equal(today.items.length, 50);

  // Most jobs match some hundreds of candidates; the first one made matches over a thousand.
  const jobIds = [...store.jobs.keys()].filter((id) => id >= 510000).slice(0, 100);
  const counts = [];
  for (const id of jobIds) counts.push((await ask('JobDetail', { id })).matchingCandidateCount);
  const sorted = [...counts].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  assert.ok(median >= 100 && median < 1000, `median of ${median} matches a job`);
  assert.ok(counts[0] >= 1000, `${counts[0]} matches of the first job`);
  const tags = store.jobs.get(jobIds[0]).skillTags;
  const deep = await ask('CandidatesByKeyword', { keywords: tags.tags, matchAll: tags.matchAll, excludingJobId: jobIds[0], offset: 950, limit: 50 });
  assert.equal(deep.items.length, 50, 'the thousandth match');

  // Quick search pages through thousands of hits, never more than a page at a time.
  const all = await ask('QuickSearchAll', { searchText: 'engineer', offset: 0, limit: 50 });
  assert.ok(all.total > 5000, `${all.total} hits`);
  for (const offset of [50, 2500, all.total - 20]) {
    const hits = await ask('QuickSearchAll', { searchText: 'engineer', offset, limit: 50 });
    assert.equal(hits.items.length, Math.min(50, all.total - offset), `offset ${offset}`);
    assert.equal(hits.total, all.total);
  }

  const again = new Executor(createStore({ today: TODAY, base: BASE, crmSeed: 7 }));
  const other = new Executor(createStore({ today: TODAY, base: BASE, crmSeed: 8 }));
  for (const [name, variables] of [
    ['CandidateDetail', { id: 210123 }],
    ['CompanyDetail', { id: 410007 }],
    ['JobDetail', { id: 510042 }],
    ['QuickSearchContacts', { searchText: 'manager', offset: 100, limit: 20 }],
  ]) {
    const answerOf = async (of) => JSON.stringify((await of.run(documents[name], { variables, operationName: name, user: olivia })).data);
    const first = await answerOf(executor);
    assert.equal(await answerOf(again), first, `${name} of the same seed`);
    assert.notEqual(await answerOf(other), first, `${name} of another seed`);
  }
  assert.equal(createStore({ today: TODAY, base: BASE }).candidates.size, 126, 'without a seed, the sample data alone');
});

test('a company\'s search hit names its primary contact, and a company without one nobody', async () => {
  for (const store of [createStore({ today: TODAY, base: BASE }), createStore({ today: TODAY, base: BASE, crmSeed: 7 })]) {
    const executor = new Executor(store);
    const companies = [...store.companies.keys()].slice(0, 50).map((id) => store.companies.get(id));
    const withContact = companies.find((company) => company.primaryContactId);
    const without = companies.find((company) => !company.primaryContactId);
    for (const company of [withContact, without].filter(Boolean)) {
      const result = await executor.run(documents.QuickSearchCompanies, {
        variables: { searchText: company.name, offset: 0, limit: 50 },
        operationName: 'QuickSearchCompanies',
        user: store.users.get(101),
      });
      assert.equal(result.errors, undefined, JSON.stringify(result.errors));
      const hit = result.data.quickSearchCompanies.items.find((item) => item.entityId === company.id);
      const contact = store.contacts.get(company.primaryContactId);
      assert.deepEqual(
        [hit.givenName, hit.familyName, hit.jobTitle],
        contact ? [contact.firstName, contact.lastName, contact.role] : ['', '', ''],
        `company ${company.id}`,
      );
      if (contact) assert.notEqual(hit.givenName, '', `company ${company.id}'s contact has a name`);
    }
  }
});
