// Root fields of the schema over the sample data. Every resolver receives the
// context { store, views, user }: user is the signed-in user's record.

import { GraphQLError } from 'graphql';
import { checkTimeZone, dayIn, formatDay, instant, midnightIn, nextDay } from './dates.js';
import { page, pageOfLists } from './views.js';

function badInput(message) {
  return new GraphQLError(message, { extensions: { code: 'BAD_USER_INPUT' } });
}

function notFound(kind, id) {
  return new GraphQLError(`${kind} ${id} was not found`, { extensions: { code: 'NOT_FOUND' } });
}

/** The lower-case words of a search text. */
const wordsOf = (text) => text.toLowerCase().split(/\s+/).filter(Boolean);

const values = (map) => [...map.values()];

// ------------------------------------------------------------ queries

function currentUser(_, __, { store, views, user }) {
  const { organisation } = store;
  const categories = (kind) => organisation.attachmentCategories[kind].map((category) => ({ category }));
  return {
    user: views.user(user),
    supportCenters: organisation.supportCenters,
    workTypes: organisation.workTypes,
    workflows: organisation.workflows,
    candidateAttachmentCategories: categories('candidate'),
    contactAttachmentCategories: categories('contact'),
    companyAttachmentCategories: categories('company'),
    jobAttachmentCategories: categories('job'),
    jobApplicationAttachmentCategories: categories('jobApplication'),
    placementAttachmentCategories: categories('placement'),
  };
}

/** Each row's text for a search, in lower case, kept until the next reset. */
function searchTexts(store, name, table, textsOf) {
  return store.cached(`${name} texts`, () => table.rows().map((row) => textsOf(row, store).filter(Boolean).join(' ').toLowerCase()));
}

/**
 * The rows of a table whose text takes up every word of a search (each word
 * part of one of the texts, case-insensitive), in table order. The rows found
 * are recalled for the searches made last, so that paging through them scans once.
 */
function rowsMatching(store, name, table, textsOf, searchText) {
  const words = wordsOf(searchText);
  if (words.length === 0) return table.rows();
  return store.recall(`${name}: ${words.join(' ')}`, () => {
    const texts = searchTexts(store, name, table, textsOf);
    return table.rows().filter((_, index) => words.every((word) => texts[index].includes(word)));
  });
}

// What the quick searches look in, by record kind.
const SEARCHES = {
  CANDIDATE: ['candidates', (c) => [c.firstName, c.lastName, c.email, c.employerName, c.jobTitle, c.role]],
  CONTACT: ['contacts', (c, store) => [c.firstName, c.lastName, c.email, c.role, store.companies.row(c.companyId)?.name]],
  COMPANY: ['companies', (c) => [c.name, c.legalName, c.address?.city]],
  JOB: ['jobs', (j, store) => [j.title, store.companies.row(j.companyId)?.name]],
  OPPORTUNITY: ['opportunities', (o) => [o.name]],
};

/** The lower-case terms that a candidate's keywords are looked for in: role, title, skill tags and skills. */
function keywordTerms(candidate) {
  return [
    candidate.role,
    candidate.jobTitle,
    ...(candidate.careerUpdate?.skillTags ?? []),
    ...(candidate.skillCategories ?? []).flatMap((category) =>
      (category.subcategories ?? []).flatMap((sub) => (sub.skills ?? []).map((skill) => skill.name)),
    ),
  ].map((term) => term.toLowerCase());
}

/**
 * The candidates' keyword terms: each different lower-case term with the
 * positions (in the candidates' rows) of the candidates that have it. Far
 * fewer terms than candidates exist, so a keyword is looked for in the terms.
 */
function keywordIndex(store) {
  return store.cached('keyword terms', () => {
    const index = new Map();
    store.candidates.rows().forEach((candidate, position) => {
      for (const term of new Set(keywordTerms(candidate))) {
        if (!index.has(term)) index.set(term, []);
        index.get(term).push(position);
      }
    });
    return index;
  });
}

/** The positions, in order, that at least `least` of the lists hold (each list in order, without repeats). */
function positionsIn(lists, least, size) {
  if (lists.length === 1 && least === 1) return lists[0];
  const counts = new Uint32Array(size);
  for (const list of lists) for (const position of list) counts[position] += 1;
  const found = [];
  for (let position = 0; position < size; position++) if (counts[position] >= least) found.push(position);
  return found;
}

/** Positions of the candidates with a term that takes up the keyword. */
function candidatesWithKeyword(store, keyword) {
  const wanted = keyword.toLowerCase();
  return store.recall(`keyword: ${wanted}`, () => {
    const lists = [...keywordIndex(store)].filter(([term]) => term.includes(wanted)).map(([, positions]) => positions);
    return lists.length ? positionsIn(lists, 1, store.candidates.size) : [];
  });
}

/** Candidates whose skills, skill tags, role or title take up the keywords, leaving out one job's candidates: their rows, in table order. */
function candidatesForKeywords(store, { keywords, matchAll, excludingJobId }) {
  if (keywords.length === 0) return [];
  return store.recall(`keywords: ${JSON.stringify([keywords, matchAll, excludingJobId])}`, () => {
    const onJob = new Set(
      ['applications', 'placements'].flatMap((kind) => (store.rowsBy(kind, 'jobId').get(excludingJobId) ?? []).map((record) => record.candidateId)),
    );
    const lists = [...new Set(keywords.map((keyword) => keyword.toLowerCase()))].map((keyword) => candidatesWithKeyword(store, keyword));
    const positions = positionsIn(lists, matchAll ? lists.length : 1, store.candidates.size);
    const rows = store.candidates.rows();
    return positions.map((position) => rows[position]).filter((candidate) => !onJob.has(candidate.id));
  });
}

function quickSearch(kinds) {
  return (_, { searchText, offset, limit }, { store, views }) => {
    const found = kinds.map((kind) => {
      const [name, textsOf] = SEARCHES[kind];
      return rowsMatching(store, kind, store[name], textsOf, searchText);
    });
    const result = pageOfLists(found, { offset, limit });
    return {
      ...result,
      items: result.items.map(([index, row]) => views.searchRecord(kinds[index], store[SEARCHES[kinds[index]][0]].get(row.id))),
    };
  };
}

function rangeOf({ start, end }) {
  return { start: instant(start), end: instant(end) };
}

const PRIORITY_RANK = { HIGH: 0, MEDIUM: 1, LOW: 2 };

function userTasksByDateRange(_, args, { store, views, user }) {
  const { start, end } = rangeOf(args);
  const overdue = instant(args.overdue);
  const showOverdue = args.includeOverdue && start <= overdue && overdue < end;
  const starts = new Map();
  const startOf = (task) => {
    if (!starts.has(task)) starts.set(task, task.startAt ? instant(task.startAt) : Number.NaN);
    return starts.get(task);
  };
  const selected = values(store.tasks).filter((task) => {
    if (!task.assigneeIds.includes(user.id)) return false;
    if (task.isCompleted && !args.includeCompleted) return false;
    const at = startOf(task);
    const inRange = at >= start && at < end;
    const isOverdue = !task.isCompleted && at < overdue && at < start;
    return inRange || (showOverdue && isOverdue);
  });
  const byDueDate = (a, b) => (startOf(a) || Infinity) - (startOf(b) || Infinity) || a.id - b.id;
  const byPriority = (a, b) => (PRIORITY_RANK[a.priority] ?? 3) - (PRIORITY_RANK[b.priority] ?? 3) || byDueDate(a, b);
  const order = args.order === 'PRIORITY' ? byPriority : byDueDate;
  const open = selected.filter((task) => !task.isCompleted).sort(order);
  const completed = selected.filter((task) => task.isCompleted).sort(order);
  const result = page([...open, ...completed], args);
  return {
    ...result,
    items: result.items.map((task) => views.task(task)),
    sections: [
      { value: false, count: open.length },
      { value: true, count: completed.length },
    ].filter((section) => section.count > 0),
  };
}

function userInterviewsByDateRange(_, args, { store, views, user }) {
  const { start, end } = rangeOf(args);
  const found = values(store.interviews)
    .filter((interview) => interview.interviewers.some((interviewer) => interviewer.userId === user.id))
    .filter((interview) => instant(interview.startAt) >= start && instant(interview.startAt) < end)
    .sort((a, b) => instant(a.startAt) - instant(b.startAt));
  const result = page(found, args);
  return { ...result, items: result.items.map((interview) => views.interview(interview)) };
}

function filteredCalendarByDateRange(_, args, { store, user }) {
  const { start, end } = rangeOf(args);
  try {
    checkTimeZone(args.timezoneId);
  } catch {
    throw badInput(`Unknown time zone "${args.timezoneId}"`);
  }
  const overdue = instant(args.overdue);
  const eventTimes = [
    ...values(store.tasks)
      .filter((task) => task.assigneeIds.includes(user.id) && task.startAt)
      .map((task) => instant(task.startAt)),
    ...values(store.interviews)
      .filter((interview) => interview.interviewers.some((interviewer) => interviewer.userId === user.id))
      .map((interview) => instant(interview.startAt)),
  ];
  const hasOverdueTasks = values(store.tasks).some(
    (task) => task.assigneeIds.includes(user.id) && !task.isCompleted && task.startAt && instant(task.startAt) < overdue,
  );
  const days = [];
  for (let day = dayIn(start, args.timezoneId); days.length < 1000; day = nextDay(day)) {
    const from = midnightIn(day, args.timezoneId);
    if (from >= end) break;
    const to = midnightIn(nextDay(day), args.timezoneId);
    const holdsOverdue = args.includeOverdue && hasOverdueTasks && overdue >= from && overdue < to;
    days.push({
      date: new Date(from).toISOString(),
      localDate: formatDay(day),
      hasEvents: holdsOverdue || eventTimes.some((at) => at >= from && at < to),
    });
  }
  return page(days, args);
}

function detail(collection, kind, build) {
  return (_, { id }, context) => {
    const record = context.store[collection].get(id);
    if (!record) throw notFound(kind, id);
    return build(record, context);
  };
}

// What the look-ups by name look in, by collection.
const LOOKUPS = {
  candidates: ['firstName', 'lastName'],
  contacts: ['firstName', 'lastName'],
  companies: ['name'],
  jobs: ['title'],
};

const lookupTexts = (collection) => (row) => LOOKUPS[collection].map((field) => row[field]);

function lookup(collection, build) {
  return (_, args, { store, views }) => {
    const found = rowsMatching(store, `${collection} by name`, store[collection], lookupTexts(collection), args.name ?? args.title);
    const result = page(found, args);
    return { ...result, items: result.items.map((row) => build(views, store[collection].get(row.id))) };
  };
}

/**
 * The steps that make the indexes the queries use, to run one by one while
 * the stand-in is idle after a start or a reset, so that no request waits
 * for them on a large data set.
 */
export function indexSteps(store) {
  return [
    ...Object.entries(SEARCHES).map(([kind, [name, textsOf]]) => () => searchTexts(store, kind, store[name], textsOf)),
    ...Object.keys(LOOKUPS).map((collection) => () => searchTexts(store, `${collection} by name`, store[collection], lookupTexts(collection))),
    () => keywordIndex(store),
    () => store.rowsBy('applications', 'jobId'),
    () => store.rowsBy('applications', 'candidateId'),
    () => store.rowsBy('placements', 'jobId'),
    () => store.rowsBy('companies', 'parentId'),
  ];
}

const Query = {
  currentUser,
  userList(_, args, { store, views }) {
    const result = page(values(store.users), args);
    return { ...result, items: result.items.map((user) => views.user(user)) };
  },
  userDashboard(_, { userId }, { store, views }) {
    if (!store.users.has(userId)) throw notFound('User', userId);
    return views.dashboard(userId);
  },
  candidatesByKeyword(_, args, { store, views }) {
    const result = page(candidatesForKeywords(store, args), args);
    return { ...result, items: result.items.map((row) => views.candidate(store.candidates.get(row.id))) };
  },
  candidatesByName: lookup('candidates', (views, record) => views.candidate(record)),
  contactsByName: lookup('contacts', (views, record) => views.contact(record)),
  companiesByName: lookup('companies', (views, record) => views.company(record)),
  jobsByTitle: lookup('jobs', (views, record) => views.job(record)),
  quickSearchAll: quickSearch(['CANDIDATE', 'CONTACT', 'COMPANY', 'JOB', 'OPPORTUNITY']),
  quickSearchCandidates: quickSearch(['CANDIDATE']),
  quickSearchCompanies: quickSearch(['COMPANY']),
  quickSearchContacts: quickSearch(['CONTACT']),
  quickSearchJobs: quickSearch(['JOB']),
  userTasksByDateRange,
  userTask: detail('tasks', 'Task', (task, { views }) => views.task(task)),
  userInterviewsByDateRange,
  filteredCalendarByDateRange,
  candidateDetail: detail('candidates', 'Candidate', (record, { views }) => views.candidateDetail(record)),
  contactDetail: detail('contacts', 'Contact', (record, { views }) => views.contactDetail(record)),
  companyDetail: detail('companies', 'Company', (record, { views }) => views.companyDetail(record)),
  jobDetail: detail('jobs', 'Job', (record, { store, views }) => {
    const tags = record.skillTags;
    const matching = tags ? candidatesForKeywords(store, { keywords: tags.tags, matchAll: tags.matchAll, excludingJobId: record.id }) : [];
    return views.jobDetail(record, matching.length);
  }),
};

// ------------------------------------------------------------ mutations

const LINKED_KINDS = {
  candidates: 'candidates',
  contacts: 'contacts',
  companies: 'companies',
  jobs: 'jobs',
  applications: 'applications',
  placements: 'placements',
  opportunities: 'opportunities',
};

const PRIMARY_KINDS = {
  candidate: 'candidates',
  contact: 'contacts',
  company: 'companies',
  job: 'jobs',
  application: 'applications',
  placement: 'placements',
  opportunity: 'opportunities',
};

function checkedDate(input, field) {
  const value = input[field];
  if (value === undefined || value === null) return null;
  if (Number.isNaN(instant(value))) throw badInput(`${field} "${value}" is not an ISO-8601 date-time`);
  return new Date(instant(value)).toISOString();
}

function checkedId(store, collection, id, field) {
  if (!store[collection].has(id)) throw badInput(`${field}: no record ${id}`);
  return id;
}

/** The task fields that both task inputs carry, checked against the sample data. */
function taskFields(store, input) {
  const title = input.title.trim();
  if (!title) throw badInput('title must not be empty');
  const startAt = checkedDate(input, 'startAt');
  const endAt = checkedDate(input, 'endAt');
  if (startAt && endAt && instant(endAt) < instant(startAt)) throw badInput('endAt must not be before startAt');
  if (input.reminderMinutes < -1) throw badInput('reminderMinutes must be -1 (no reminder) or more');
  const fields = {
    title,
    assigneeIds: input.assignees.map(({ id }) => checkedId(store, 'users', id, 'assignees')),
    startAt,
    endAt,
    isAllDay: input.isAllDay,
    priority: input.priority ?? null,
    reminderMinutes: input.reminderMinutes,
    primaryRecord: null,
  };
  if (input.primaryRecord) {
    fields.primaryRecord = {};
    for (const [member, collection] of Object.entries(PRIMARY_KINDS)) {
      const reference = input.primaryRecord[member];
      if (reference) fields.primaryRecord[member] = checkedId(store, collection, reference.id, `primaryRecord.${member}`);
    }
  }
  for (const [list, collection] of Object.entries(LINKED_KINDS)) {
    fields[list] = input[list] ? input[list].map(({ id }) => checkedId(store, collection, id, list)) : null;
  }
  return fields;
}

function activityId(store, input, fallback) {
  if (!('activity' in input)) return fallback;
  return input.activity ? checkedId(store, 'activities', input.activity.id, 'activity') : null;
}

const Mutation = {
  addUserTask(_, { input }, { store, views, user }) {
    const now = new Date().toISOString();
    const task = store.addTask({
      ...taskFields(store, input),
      activityId: activityId(store, input, null),
      isCompleted: false,
      completedAt: null,
      updatedById: user.id,
      updatedAt: now,
    });
    return { value: views.task(task) };
  },
  updateUserTask(_, { input }, { store, views, user }) {
    const existing = store.tasks.get(input.id);
    if (!existing) return { value: null };
    const now = new Date().toISOString();
    const isCompleted = input.isCompleted ?? existing.isCompleted;
    let completedAt = existing.completedAt;
    if ('completedAt' in input) completedAt = checkedDate(input, 'completedAt');
    else if (isCompleted !== existing.isCompleted) completedAt = isCompleted ? now : null;
    const task = store.replaceTask({
      ...existing,
      ...taskFields(store, input),
      activityId: activityId(store, input, existing.activityId),
      isCompleted,
      completedAt: isCompleted ? completedAt ?? now : null,
      updatedById: user.id,
      updatedAt: now,
    });
    return { value: views.task(task) };
  },
  updateUserTaskCompletion(_, { id, completed }, { store, views, user }) {
    const existing = store.tasks.get(id);
    if (!existing) return { value: null };
    const now = new Date().toISOString();
    const task = store.replaceTask({
      ...existing,
      isCompleted: completed,
      completedAt: completed ? (existing.isCompleted ? existing.completedAt : now) : null,
      updatedById: user.id,
      updatedAt: now,
    });
    return { value: views.task(task) };
  },
  deleteUserTask(_, { id }, { store }) {
    return { isDeleted: store.deleteTask(id) };
  },
};

/** Puts the resolvers of the root fields into the schema. */
export function attachResolvers(schema) {
  for (const [type, resolvers] of [
    [schema.getQueryType(), Query],
    [schema.getMutationType(), Mutation],
  ]) {
    const fields = type.getFields();
    for (const [name, resolve] of Object.entries(resolvers)) {
      if (!fields[name]) throw new Error(`${type.name}.${name} is not in the schema`);
      fields[name].resolve = resolve;
    }
    const missing = Object.keys(fields).filter((name) => !resolvers[name]);
    if (missing.length) throw new Error(`${type.name} has no resolver for ${missing.join(', ')}`);
  }
  return schema;
}
