// The stand-in's records: loaded from the JSON files of sample-data/, with
// relative dates resolved against "today" and "{base}" replaced by the
// stand-in's own address. Task mutations change the records in memory for the
// life of the process; reset() loads the files again. The records that lists
// and searches scan are kept in tables (table.js), whose derived indexes the
// store caches until the next reset.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { resolveRelativeDate } from './dates.js';
import { mediaType } from './files.js';
import { RecordTable } from './table.js';

const SAMPLE_DATA_DIR = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'sample-data');

const DOCUMENT_VERSIONS = new Set(['v1', 'v2', 'public']);
// The answers recalled: at most so many, holding at most so many items in all.
const RECALLED_ANSWERS = 512;
const RECALLED_ITEMS = 2000000;
const sizeOf = (answer) => (Array.isArray(answer) ? answer.length : 1);

function readJson(dir, name) {
  return JSON.parse(fs.readFileSync(path.join(dir, `${name}.json`), 'utf8'));
}

/** Resolves "@…" dates and "{base}" in every text of a JSON value. */
function materialise(value, today, base) {
  if (typeof value === 'string') {
    return resolveRelativeDate(value, today) ?? value.replaceAll('{base}', base);
  }
  if (Array.isArray(value)) return value.map((item) => materialise(item, today, base));
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, materialise(item, today, base)]));
  }
  return value;
}

/** A complete address (every text field present) or null. */
function completeAddress(address) {
  if (!address) return null;
  const text = (field) => address[field] ?? '';
  const street = text('street');
  const postalCode = text('postalCode');
  return {
    id: text('id'),
    name: text('name'),
    state: text('state'),
    country: text('country'),
    countryCode: text('countryCode'),
    city: text('city'),
    postalCode,
    street,
    phone: text('phone'),
    fax: text('fax'),
    url: text('url'),
    // The street lines and the postal code: clients add the city, state and
    // country themselves.
    lines: address.lines ?? [street, postalCode].filter(Boolean),
  };
}

/** The candidates of the pool: one per first and last name, after the sample candidates. */
function candidatePool(pool) {
  const candidates = [];
  let id = pool.firstId;
  for (const lastName of pool.lastNames) {
    for (const firstName of pool.firstNames) {
      const n = id - pool.firstId;
      const place = pool.places[n % pool.places.length];
      candidates.push({
        id,
        salutation: '',
        firstName,
        lastName,
        role: pool.role,
        jobTitle: pool.role,
        employerName: pool.employers[n % pool.employers.length],
        email: `${firstName}.${lastName}@mail.example`.toLowerCase(),
        otherEmails: null,
        avatarUrl: '',
        latestResumeId: null,
        source: 'Job board',
        candidateStatus: { id: 21, name: 'Active', isActive: true, isDefault: true },
        mobile: `+44 7700 9${String(n).padStart(5, '0')}`,
        phone: '',
        emergencyContact: {
          name: `${pool.firstNames[(n + 5) % pool.firstNames.length]} ${lastName}`,
          phone: `+44 7700 8${String(n).padStart(5, '0')}`,
        },
        rating: '',
        address: { id: `A-${id}`, name: 'Home', ...place },
        skillCategories: null,
        social: null,
        availability: null,
        availableDate: null,
        salary: null,
        recruiterIds: null,
        idealEmployment: null,
        workType: '',
        currentSalary: 0,
        currentSalaryFrequency: '',
        summary: '',
        customFields: null,
        dateOfBirth: null,
        isContact: false,
        contactId: null,
        folderIds: null,
        careerUpdate: { skillTags: [pool.skill], videoUrl: '', lastInvitedAt: null, courses: null, seekingStatus: '', seekingUpdatedAt: null },
        suitability: [],
        attachments: null,
      });
      id += 1;
    }
  }
  return candidates;
}

function byId(records) {
  return new Map(records.map((record) => [record.id, record]));
}

/** The kinds of record that the store keeps in tables. */
export const RECORD_KINDS = ['companies', 'contacts', 'candidates', 'jobs', 'applications', 'placements', 'opportunities'];

function documentPath(attachment) {
  return `/${attachment.version}/documents/${attachment.id}/${attachment.fileName}`;
}

/**
 * Completes a company, contact, candidate or job as the views read it: every
 * address with every text field, every attachment with its file type and URL.
 */
export function finishRecord(record, base) {
  for (const field of ['address', 'workplaceAddress']) {
    if (field in record) record[field] = completeAddress(record[field]);
  }
  if (Array.isArray(record.locations)) record.locations = record.locations.map(completeAddress);
  for (const attachment of record.attachments ?? []) {
    if (!DOCUMENT_VERSIONS.has(attachment.version)) {
      throw new Error(`Attachment ${attachment.id} has the unknown version "${attachment.version}"`);
    }
    attachment.fileType = mediaType(attachment.fileName);
    attachment.fileUrl = `${base}/${attachment.version}/documents/${attachment.id}/${encodeURIComponent(attachment.fileName)}`;
  }
  return record;
}

export class SampleStore {
  /**
   * @param {object} options
   * @param {Date} options.today local midnight that relative dates count from
   * @param {string} options.base the stand-in's origin, such as "https://127.0.0.1:8443"
   * @param {string} [options.dataDir] folder of the JSON files
   */
  constructor(options) {
    const { today, base, dataDir = SAMPLE_DATA_DIR } = options;
    this.options = options;
    this.today = today;
    this.base = base;
    this.dataDir = dataDir;
    this.reset();
  }

  /** Which data set the store holds, as the health endpoint tells it. */
  get dataSet() {
    return { name: 'sample' };
  }

  /** Loads the sample data again, dropping every change made since. */
  reset() {
    const load = (name) => materialise(readJson(this.dataDir, name), this.today, this.base);
    const organisation = load('organisation');
    this.organisation = organisation;
    this.workTypes = new Map(organisation.workTypes.map((workType) => [workType.name, workType]));
    this.activities = byId(organisation.activities);
    this.accounts = load('accounts');
    this.users = byId(load('users'));
    this.folders = byId(load('folders'));
    const records = {
      companies: load('companies'),
      contacts: load('contacts'),
      candidates: [...load('candidates'), ...candidatePool(load('candidate-pool'))],
      jobs: load('jobs'),
      ...load('pipeline'),
    };
    for (const kind of ['companies', 'contacts', 'candidates', 'jobs']) {
      for (const record of records[kind]) finishRecord(record, this.base);
    }
    this.tasks = byId(load('tasks'));
    this.interviews = byId(load('interviews'));
    this.indexes = new Map();
    this.answers = new Map();
    this.recalledItems = 0;
    Object.assign(this, this.makeTables(records));
    this.addSchedule();
    this.nextTaskId = Math.max(...this.tasks.keys()) + 1;
    this.indexFiles();
  }

  /** The tables of the kinds of RECORD_KINDS over the sample's records; a larger data set adds its own to them. */
  makeTables(records) {
    return Object.fromEntries(RECORD_KINDS.map((kind) => [kind, new RecordTable(records[kind])]));
  }

  /** Where a larger data set adds its tasks and interviews to the sample's. */
  addSchedule() {}

  /** An index derived from the records, made on first use and kept until the next reset. */
  cached(key, build) {
    let index = this.indexes.get(key);
    if (index === undefined) {
      index = build();
      this.indexes.set(key, index);
    }
    return index;
  }

  /**
   * The answer to a question about the records, such as a search's matches,
   * kept for the questions asked last (so that paging through it does not
   * ask again) until the next reset.
   */
  recall(key, build) {
    let answer = this.answers.get(key);
    if (answer === undefined) {
      answer = build();
      this.recalledItems += sizeOf(answer);
      while (this.answers.size >= RECALLED_ANSWERS || (this.answers.size && this.recalledItems > RECALLED_ITEMS)) {
        const [oldest, dropped] = this.answers.entries().next().value;
        this.answers.delete(oldest);
        this.recalledItems -= sizeOf(dropped);
      }
    } else {
      this.answers.delete(key);
    }
    this.answers.set(key, answer);
    return answer;
  }

  /** The rows of a table by the value of one of their fields: value → rows. */
  rowsBy(kind, field) {
    return this.cached(`${kind} by ${field}`, () => {
      const groups = new Map();
      for (const row of this[kind].rows()) {
        const value = row[field];
        if (value === undefined || value === null) continue;
        if (!groups.has(value)) groups.set(value, []);
        groups.get(value).push(row);
      }
      return groups;
    });
  }

  /** Indexes the files the stand-in serves for the given records. */
  indexFiles() {
    this.documents = new Map();
    this.images = new Set();
    for (const table of [this.companies, this.contacts, this.candidates, this.jobs]) {
      for (const record of table.given.values()) {
        for (const attachment of record.attachments ?? []) this.documents.set(documentPath(attachment), attachment);
      }
    }
    const addImage = (url) => {
      if (!url || !url.startsWith(`${this.base}/`)) return;
      const imagePath = url.slice(this.base.length);
      this.images.add(imagePath);
      const moved = movedImageTarget(imagePath);
      if (moved) this.images.add(moved);
    };
    for (const user of this.users.values()) addImage(user.avatarUrl);
    for (const table of [this.companies, this.contacts, this.candidates]) {
      for (const record of table.given.values()) addImage(record.avatarUrl);
    }
  }

  /** The attachment served at a decoded path such as "/v2/documents/10002/Letter.txt", or undefined. */
  document(filePath) {
    return this.documents.get(filePath);
  }

  /** True when an avatar image is served at the path. */
  hasImage(imagePath) {
    return this.images.has(imagePath);
  }

  accountByUsername(username) {
    const wanted = String(username).toLowerCase();
    return this.accounts.find((account) => account.username.toLowerCase() === wanted) ?? null;
  }

  workType(name) {
    return name ? this.workTypes.get(name) ?? null : null;
  }

  // ------------------------------------------------------------ tasks

  addTask(task) {
    const stored = { ...task, id: this.nextTaskId++ };
    this.tasks.set(stored.id, stored);
    return stored;
  }

  replaceTask(task) {
    this.tasks.set(task.id, task);
    return task;
  }

  deleteTask(id) {
    return this.tasks.delete(id);
  }
}

/** "/public/avatars/moved/x/1.png" → "/public/avatars/x/1.png"; null for other paths. */
export function movedImageTarget(imagePath) {
  const prefix = '/public/avatars/moved/';
  return imagePath.startsWith(prefix) ? `/public/avatars/${imagePath.slice(prefix.length)}` : null;
}
