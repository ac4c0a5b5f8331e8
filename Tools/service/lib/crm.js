// A data set at a recruitment CRM's size, made from a seed: the sample data
// (its users, accounts and records stay as they are) and, after them, tens of
// thousands of candidates and thousands of companies, contacts and jobs, with
// their applications, placements and opportunities, the signed-in user's
// tasks (a day of 200 today) and interviews.
//
// Every record is a function of the seed and its position, so the same seed
// gives the same data on every start. Companies, contacts, candidates, jobs
// and the pipeline are made when asked for (table.js): start-up makes only
// the tasks and interviews. Each record draws from two streams of numbers,
// one for its row (the fields that searches and indexes scan) and one for
// the rest, so a row is cheap to make without its record.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { localTime } from './dates.js';
import { finishRecord, SampleStore } from './store.js';
import { RecordTable } from './table.js';

const VOCABULARY_FILE = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'sample-data', 'crm-vocabulary.json');

/** How many records of each kind the data set makes, and the id of the first. */
export const CRM_SIZE = {
  companies: { firstId: 410000, count: 4000 },
  contacts: { firstId: 310000, count: 10000 },
  candidates: { firstId: 210000, count: 50000 },
  jobs: { firstId: 510000, count: 3000 },
  applications: { firstId: 610000, count: 24000 },
  placements: { firstId: 710000, count: 1200 },
  opportunities: { firstId: 810000, count: 600 },
};
const FIRST_TASK_ID = 910000;
const FIRST_INTERVIEW_ID = 950000;
/** The signed-in sample user's tasks today, the sample's own included. */
export const TASKS_TODAY = 200;
const TASKS_A_DAY = 12;
const TASK_DAYS = 30;
const INTERVIEWS = 300;
const INTERVIEW_DAYS = 14;
const MAIN_USER = 101;
const USERS = [101, 102, 103, 104, 105];
const STREAMS = { companies: 1, contacts: 2, candidates: 3, jobs: 4, applications: 5, placements: 6, opportunities: 7, tasks: 8, interviews: 9 };

function mix(h) {
  h ^= h >>> 16;
  h = Math.imul(h, 0x85ebca6b);
  h ^= h >>> 13;
  h = Math.imul(h, 0xc2b2ae35);
  h ^= h >>> 16;
  return h >>> 0;
}

/** Numbers in [0, 1) from a small fast generator (mulberry32), started from a hash of its seeds. */
class Random {
  constructor(...seeds) {
    let h = 0x2545f491;
    for (const seed of seeds) h = mix(h ^ mix((seed >>> 0) + 0x9e3779b9));
    this.state = h;
  }

  next() {
    this.state = (this.state + 0x6d2b79f5) >>> 0;
    let t = this.state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }

  int(n) {
    return Math.floor(this.next() * n);
  }

  between(low, high) {
    return low + this.int(high - low + 1);
  }

  pick(list) {
    return list[this.int(list.length)];
  }

  chance(p) {
    return this.next() < p;
  }

  /** count different items of a list, in the order drawn. */
  some(list, count) {
    const left = [...list];
    const drawn = [];
    while (drawn.length < count && left.length) drawn.push(left.splice(this.int(left.length), 1)[0]);
    return drawn;
  }
}

const slug = (text) => text.toLowerCase().replace(/[^a-z0-9]+/g, '');
const fileSlug = (text) => text.replace(/[^A-Za-z0-9]+/g, '_');
const pad = (n, width) => String(n).padStart(width, '0');
const person = (record) => `${record.firstName} ${record.lastName}`;
/** A mobile number of its own for the n-th person of a block (contacts 2, candidates 1, their emergency contacts 3). */
const mobileNumber = (block, n) => `+44 77${pad(block * 10000000 + n, 8).replace(/^(\d{2})/, '$1 ')}`;
/** A person's social links: a profile on the professional network, now and then. */
const personSocial = (r, person, n) =>
  r.chance(0.4) ? { facebookUrl: '', linkedInUrl: `https://linkedin.example/in/${slug(person.firstName + person.lastName)}${n}`, twitterUrl: '' } : null;
/** The address fields of a place of the vocabulary. */
const placeFields = ({ dial, ...fields }) => fields;

/** Makes the records of one seed. */
class CrmGenerator {
  constructor(seed, { today, base }) {
    this.seed = seed;
    this.today = today;
    this.base = base;
    const words = JSON.parse(fs.readFileSync(VOCABULARY_FILE, 'utf8'));
    this.words = words;
    this.places = new Map(words.places.map((place) => [place.city, place]));
    this.disciplineOfRole = new Map(words.disciplines.flatMap((discipline) => discipline.roles.map((role) => [role, discipline])));
    this.skillIds = new Map(words.disciplines.flatMap((discipline) => discipline.skills).map((skill, index) => [skill, 6000 + index]));
    const names = words.companyNames.length * words.companyKinds.length;
    if (names < CRM_SIZE.companies.count) throw new Error('The vocabulary names too few companies');
    this.companyNameCount = names;
    this.companyNameShift = mix(seed ^ 0x51ed27) % names;
  }

  random(kind, n, part) {
    return new Random(this.seed, STREAMS[kind], n, part);
  }

  at(days, hours = 0, minutes = 0) {
    return localTime(this.today, days, hours, minutes);
  }

  // ------------------------------------------------------------ companies

  /** Every company has a name of its own: the seed only decides which. */
  companyName(n) {
    const { companyNames, companyKinds } = this.words;
    const k = (n * 2741 + this.companyNameShift) % this.companyNameCount;
    return `${companyNames[k % companyNames.length]} ${companyKinds[Math.floor(k / companyNames.length)]}`;
  }

  /** Every 25th company heads a group whose next two companies are its subsidiaries. */
  parentOf(n) {
    return n >= 25 && n % 25 > 0 && n % 25 <= 2 ? CRM_SIZE.companies.firstId + n - (n % 25) : null;
  }

  companyRow(n) {
    const r = this.random('companies', n, 0);
    const name = this.companyName(n);
    return {
      id: CRM_SIZE.companies.firstId + n,
      name,
      legalName: `${name} Ltd`,
      address: { city: r.pick(this.words.places).city },
      parentId: this.parentOf(n),
    };
  }

  company(row) {
    const { words } = this;
    const n = row.id - CRM_SIZE.companies.firstId;
    const r = this.random('companies', n, 1);
    const place = this.places.get(row.address.city);
    const domain = `${slug(row.name)}.example`;
    const phone = `${place.dial} ${pad(r.int(10000), 4)}`;
    const status = r.chance(0.55) ? words.companyStatuses[0] : r.pick(words.companyStatuses);
    const isClient = status.name === 'Client';
    const office = (id, name, city, officePhone, url = '') => ({
      id,
      name,
      street: `${r.between(1, 200)} ${r.pick(words.streets)}`,
      phone: officePhone,
      url,
      ...placeFields(this.places.get(city)),
    });
    const address = office(`A-${row.id}`, 'Head office', place.city, phone, `https://${domain}/contact`);
    const locations = [address];
    for (let k = r.int(4); k > 0; k--) {
      const city = r.pick(words.places).city;
      locations.push(office(`A-${row.id}-${k}`, `${city} office`, city, `${this.places.get(city).dial} ${pad(r.int(10000), 4)}`));
    }
    const attachments = [];
    if (isClient) {
      attachments.push({ id: row.id * 10, category: 'Terms of business', fileName: `${fileSlug(row.name)}_Terms.pdf`, version: 'v2', typeEnum: 'TERMS', createdAt: this.at(-r.between(30, 700), 10), createdById: r.pick(USERS) });
    }
    if (r.chance(0.3)) {
      attachments.push({ id: row.id * 10 + 1, category: 'Brochure', fileName: `${fileSlug(row.name)}_Brochure.pdf`, version: 'public', typeEnum: 'OTHER', createdAt: this.at(-r.between(1, 400), 15, 30), createdById: r.pick(USERS) });
    }
    // The row's fields are named one by one: properties added after a spread are slow to add.
    return finishRecord(
      {
        id: row.id,
        name: row.name,
        legalName: row.legalName,
        parentId: row.parentId,
        avatarUrl: r.chance(0.5) ? `${this.base}/public/avatars/companies/${row.id}.png` : '',
        website: `https://${domain}`,
        companyStatus: r.chance(0.05) ? null : status,
        phone,
        fax: r.chance(0.3) ? `${place.dial} ${pad(r.int(10000), 4)}` : '',
        address,
        locations,
        social: r.chance(0.6) ? { facebookUrl: r.chance(0.5) ? `https://facebook.example/${slug(row.name)}` : '', linkedInUrl: `https://linkedin.example/company/${slug(row.name)}`, twitterUrl: '' } : null,
        ownerId: r.chance(0.2) ? MAIN_USER : r.pick(USERS),
        recruiterIds: r.some(USERS, r.between(1, 3)),
        folderIds: r.chance(0.1) ? [11003] : null,
        summary: `<p>${row.name} hires across ${place.city}${locations.length > 1 ? ` and ${locations.length - 1} more offices` : ''}.</p>`,
        terms: isClient ? r.pick(['20% of first-year salary, 12-week rebate period.', 'Fixed fee per placement, invoiced on start.', '15% for contract roles, monthly in arrears.']) : '',
        customFields: r.chance(0.5) ? [{ id: 12002, name: 'Account tier', value: { value: r.pick(['Gold', 'Silver', 'Bronze']), multiValues: null } }] : [],
        primaryContactId: CRM_SIZE.contacts.firstId + n,
        termsAttachmentId: isClient ? row.id * 10 : null,
        attachments,
      },
      this.base,
    );
  }

  // ------------------------------------------------------------ contacts

  /** Contact n works for company n modulo the companies: the first contact of each company is its primary one. */
  companyOfContact(n) {
    return n % CRM_SIZE.companies.count;
  }

  contactRow(n) {
    const { words } = this;
    const r = this.random('contacts', n, 0);
    const c = this.companyOfContact(n);
    const firstName = r.pick(words.firstNames);
    const lastName = r.pick(words.lastNames);
    return {
      id: CRM_SIZE.contacts.firstId + n,
      firstName,
      lastName,
      email: `${slug(firstName)}.${slug(lastName)}@${slug(this.companyName(c))}.example`,
      role: r.pick(words.contactRoles),
      companyId: CRM_SIZE.companies.firstId + c,
    };
  }

  contact(row) {
    const { words } = this;
    const n = row.id - CRM_SIZE.contacts.firstId;
    const r = this.random('contacts', n, 1);
    const company = this.companyRow(this.companyOfContact(n));
    const place = this.places.get(company.address.city);
    const attachments = [];
    if (r.chance(0.3)) attachments.push({ id: row.id * 10, category: 'Business card', fileName: `${row.firstName}_${fileSlug(row.lastName)}_Card.png`, version: 'v2', createdAt: this.at(-r.between(1, 300), 12), createdById: r.pick(USERS) });
    if (r.chance(0.1)) attachments.push({ id: row.id * 10 + 1, category: 'Other', fileName: `NDA_${fileSlug(company.name)}.docx`, version: 'v2', createdAt: this.at(-r.between(1, 300), 9, 30), createdById: r.pick(USERS) });
    return finishRecord(
      {
        id: row.id,
        firstName: row.firstName,
        lastName: row.lastName,
        email: row.email,
        role: row.role,
        companyId: row.companyId,
        salutation: r.pick(words.salutations),
        otherEmails: r.chance(0.2) ? [`${slug(row.firstName)}@${slug(row.lastName)}.example`] : null,
        avatarUrl: r.chance(0.3) ? `${this.base}/public/avatars/contacts/${row.id}.png` : '',
        isInvitedToHiringManager: r.chance(0.3),
        reportsToId: n >= CRM_SIZE.companies.count ? CRM_SIZE.contacts.firstId + this.companyOfContact(n) : null,
        candidateId: null,
        contactStatus: r.chance(0.05) ? null : r.pick(words.contactStatuses),
        mobile: mobileNumber(2, n),
        phone: `${place.dial} ${pad(r.int(10000), 4)}`,
        address: { id: `A-${row.id}`, name: 'Work', street: `${r.between(1, 200)} ${r.pick(words.streets)}`, ...placeFields(place) },
        social: personSocial(r, row, n),
        ownerId: r.chance(0.2) ? MAIN_USER : r.pick(USERS),
        recruiterIds: r.some(USERS, r.between(0, 2)),
        folderIds: r.chance(0.1) ? [11003] : null,
        summary: r.chance(0.5) ? `<p>${row.role} at ${company.name}. Prefers ${r.pick(['calls', 'e-mail', 'texts'])}.</p>` : '',
        customFields: r.chance(0.3) ? [{ id: 12010, name: 'Newsletter', value: { value: r.pick(['Yes', 'No']), multiValues: null } }] : null,
        attachments,
      },
      this.base,
    );
  }

  // ------------------------------------------------------------ candidates

  candidateRow(n) {
    const { words } = this;
    const r = this.random('candidates', n, 0);
    const discipline = r.pick(words.disciplines);
    const firstName = r.pick(words.firstNames);
    const lastName = r.pick(words.lastNames);
    const role = r.pick(discipline.roles);
    return {
      id: CRM_SIZE.candidates.firstId + n,
      firstName,
      lastName,
      role,
      jobTitle: `${r.pick(words.seniorities)}${role}`,
      employerName: r.pick(words.employers),
      email: `${slug(firstName)}.${slug(lastName)}.${n}@mail.example`,
      careerUpdate: { skillTags: r.some(discipline.skills, r.between(3, 5)) },
    };
  }

  candidate(row) {
    const { words } = this;
    const n = row.id - CRM_SIZE.candidates.firstId;
    const r = this.random('candidates', n, 1);
    const discipline = this.disciplineOfRole.get(row.role);
    const place = r.pick(words.places);
    const currency = place.countryCode === 'GB' ? 'GBP' : 'EUR';
    const salary = 1000 * r.between(24, 110);
    const mobile = mobileNumber(1, n);
    const cv = { id: row.id * 10, category: 'Resume', fileName: `${row.firstName}_${fileSlug(row.lastName)}_CV.${r.pick(['pdf', 'pdf', 'docx', 'doc'])}`, version: 'v1', createdAt: this.at(-r.between(1, 400), 9, 30), createdById: r.pick(USERS) };
    const attachments = [cv];
    if (r.chance(0.3)) attachments.push({ id: row.id * 10 + 1, category: 'Cover letter', fileName: `${row.firstName}_${fileSlug(row.lastName)}_Cover_Letter.${r.pick(['txt', 'docx', 'rtf'])}`, version: 'v2', createdAt: this.at(-r.between(1, 400), 9, 31), createdById: r.pick(USERS) });
    if (r.chance(0.2)) attachments.push({ id: row.id * 10 + 2, category: 'Right to work', fileName: `Passport scan ${row.id}.${r.pick(['png', 'jpg'])}`, version: 'v2', expiresAt: this.at(r.between(-200, 2000)), createdAt: this.at(-r.between(1, 400), 9, 35), createdById: r.pick(USERS) });
    const lookingSince = r.chance(0.4) ? this.at(-r.between(1, 90), 10, 30) : null;
    return finishRecord(
      {
        id: row.id,
        firstName: row.firstName,
        lastName: row.lastName,
        role: row.role,
        jobTitle: row.jobTitle,
        employerName: row.employerName,
        email: row.email,
        salutation: r.pick(words.salutations),
        otherEmails: r.chance(0.15) ? [`${slug(row.firstName)}.${slug(row.lastName)}@work.example`] : null,
        avatarUrl: r.chance(0.3) ? `${this.base}/public/avatars/candidates/${row.id}.png` : '',
        latestResumeId: cv.id,
        source: r.pick(words.sources),
        candidateStatus: r.chance(0.05) ? null : r.pick(words.candidateStatuses),
        mobile,
        phone: r.chance(0.4) ? `${place.dial} ${pad(r.int(10000), 4)}` : '',
        emergencyContact: r.chance(0.7) ? { name: `${r.pick(words.firstNames)} ${row.lastName}`, phone: mobileNumber(3, n) } : { name: '', phone: '' },
        rating: r.pick(['', '', '1', '2', '3', '4', '5']),
        address: { id: `A-${row.id}`, name: 'Home', street: `${r.between(1, 200)} ${r.pick(words.streets)}`, ...placeFields(place) },
        skillCategories: [
          {
            id: 500 + words.disciplines.indexOf(discipline),
            name: discipline.category,
            subcategories: [
              {
                id: 5000 + words.disciplines.indexOf(discipline),
                name: discipline.subcategory,
                skills: row.careerUpdate.skillTags.map((name) => ({ id: this.skillIds.get(name), name })),
              },
            ],
          },
        ],
        social: personSocial(r, row, n),
        availability: r.chance(0.5) ? { isImmediate: r.chance(0.3), period: r.between(0, 12), units: r.pick(['Weeks', 'Months']), atDate: r.chance(0.5) ? this.at(r.between(1, 120)) : null } : null,
        availableDate: r.chance(0.5) ? this.at(r.between(1, 120)) : null,
        salary: r.chance(0.8) ? { rate: salary, ratePer: 'Year', currencyCode: currency } : null,
        recruiterIds: r.some(USERS, r.between(0, 2)),
        idealEmployment: r.chance(0.4)
          ? { role: `Senior ${row.role}`, employmentType: { workType: 'Permanent', salaryRange: { rateLow: salary + 5000, rateHigh: salary + 15000, ratePer: 'Year', currencyCode: currency } }, otherEmploymentTypes: [] }
          : null,
        workType: r.pick(['Permanent', 'Permanent', 'Contract', 'Temporary', '']),
        currentSalary: salary,
        currentSalaryFrequency: 'Year',
        summary: `<p>${row.jobTitle} at ${row.employerName} with <b>${r.between(1, 25)} years</b> in ${discipline.subcategory.toLowerCase()}.</p>`,
        customFields: r.chance(0.5) ? [{ id: 12020, name: 'Right to work', value: { value: r.pick(['UK citizen', 'Settled status', 'Visa required']), multiValues: null } }] : null,
        dateOfBirth: r.chance(0.6) ? `${r.between(1960, 2004)}-${pad(r.between(1, 12), 2)}-${pad(r.between(1, 28), 2)}` : null,
        isContact: false,
        contactId: null,
        folderIds: r.chance(0.1) ? [r.pick([11001, 11002])] : null,
        careerUpdate: {
          skillTags: row.careerUpdate.skillTags,
          videoUrl: '',
          lastInvitedAt: r.chance(0.3) ? this.at(-r.between(1, 60), 10) : null,
          courses: null,
          seekingStatus: r.pick(['Actively looking', 'Open to offers', 'Passively looking', 'Not looking', '']),
          seekingUpdatedAt: lookingSince,
        },
        suitability: r.chance(0.1)
          ? [
              {
                id: 13000000 + n,
                companyId: CRM_SIZE.companies.firstId + r.int(CRM_SIZE.companies.count),
                suitabilityEnum: r.pick(['PREFERENCE', 'EXCLUSION']),
                comments: r.pick(['Keen on their culture.', 'Former employer.', 'Too far to commute.']),
                createdById: r.pick(USERS),
                createdAt: this.at(-r.between(10, 90), 9),
                updatedAt: this.at(-r.between(1, 9), 9),
              },
            ]
          : [],
        attachments,
      },
      this.base,
    );
  }

  // ------------------------------------------------------------ jobs

  jobRow(n) {
    const { words } = this;
    const r = this.random('jobs', n, 0);
    const discipline = r.pick(words.disciplines);
    const statusDraw = r.next();
    let jobStatus = words.jobStatuses[0];
    if (statusDraw > 0.95) jobStatus = words.jobStatuses[1];
    else if (statusDraw > 0.8) jobStatus = words.jobStatuses[2];
    else if (statusDraw > 0.65) jobStatus = words.jobStatuses[3];
    return {
      id: CRM_SIZE.jobs.firstId + n,
      title: `${r.pick(words.seniorities)}${r.pick(discipline.roles)}`,
      companyId: CRM_SIZE.companies.firstId + r.int(CRM_SIZE.companies.count),
      ownerId: r.chance(0.1) ? MAIN_USER : r.pick(USERS),
      recruiterIds: r.some(USERS, r.between(1, 2)),
      jobStatus,
    };
  }

  /**
   * A job's skill tags, by its position: most ask for two skills of its
   * discipline together (some hundreds of candidates match), one in ten for
   * one skill and one in ten for either of two (well over a thousand), two in
   * ten for three skills together (about a hundred).
   */
  skillTags(n, discipline, r) {
    const pattern = n % 10;
    if (pattern === 0) return { tags: r.some(discipline.skills, 1), matchAll: false };
    if (pattern === 7) return { tags: r.some(discipline.skills, 2), matchAll: false };
    if (pattern >= 8) return { tags: r.some(discipline.skills, 3), matchAll: true };
    return { tags: r.some(discipline.skills, 2), matchAll: true };
  }

  job(row) {
    const { words } = this;
    const n = row.id - CRM_SIZE.jobs.firstId;
    const r = this.random('jobs', n, 1);
    const role = row.title.replace(/^(Junior|Senior|Lead|Principal) /, '');
    const discipline = this.disciplineOfRole.get(role);
    const c = row.companyId - CRM_SIZE.companies.firstId;
    const company = this.companyRow(c);
    const place = this.places.get(company.address.city);
    const currency = place.countryCode === 'GB' ? 'GBP' : 'EUR';
    const workType = r.pick(['Permanent', 'Permanent', 'Permanent', 'Contract', 'Temporary']);
    const otherContactIds = [];
    for (let k = c + CRM_SIZE.companies.count; k < CRM_SIZE.contacts.count; k += CRM_SIZE.companies.count) otherContactIds.push(CRM_SIZE.contacts.firstId + k);
    let salary;
    let fee;
    if (workType === 'Permanent') {
      const low = 1000 * r.between(25, 110);
      salary = { ratePerEnum: 'YEAR', rateLow: low, rateHigh: low + 1000 * r.between(5, 20), currencyCode: currency, timePerWeek: 37.5 };
      fee = { rateTypeEnum: 'PERCENTAGE', rate: r.pick([15, 18, 20, 25]), estimatedTotal: Math.round(low * 0.2), currencyCode: currency };
    } else if (workType === 'Contract') {
      const low = 25 * r.between(12, 32);
      salary = { ratePerEnum: 'DAY', rateLow: low, rateHigh: low + 100, currencyCode: currency, timePerWeek: 5 };
      fee = { rateTypeEnum: 'DAILY_MARGIN', rate: r.pick([50, 75, 90]), estimatedTotal: 75 * 130, currencyCode: currency };
    } else {
      const low = r.between(11, 24) + 0.5;
      salary = { ratePerEnum: 'HOUR', rateLow: low, rateHigh: low + 2, currencyCode: currency, timePerWeek: 40 };
      fee = { rateTypeEnum: 'HOURLY_MARGIN', rate: 3.25, estimatedTotal: 0, currencyCode: currency };
    }
    const isContract = workType !== 'Permanent';
    return finishRecord(
      {
        id: row.id,
        title: row.title,
        companyId: row.companyId,
        ownerId: row.ownerId,
        recruiterIds: row.recruiterIds,
        jobStatus: row.jobStatus,
        description: `<p>${company.name} is looking for a <b>${row.title}</b> in ${place.city}.</p><ul><li>${discipline.skills.slice(0, 3).join(', ')}</li></ul>`,
        workflowId: isContract ? 2 : 1,
        workType,
        workplaceAddress: { id: `A-${row.companyId}`, name: 'Head office', street: `${r.between(1, 200)} ${r.pick(words.streets)}`, lines: [], ...placeFields(place) },
        stage: r.chance(0.2) ? null : r.pick(words.stages),
        jobTypeEnum: r.pick(['RETAINED', 'CONTINGENT', 'CONTINGENT', 'CONTINGENT_EXCLUSIVE']),
        numberOfJobs: r.between(1, 3),
        source: r.pick(['Client request', 'Repeat business', 'Cold call', 'Referral']),
        skillTags: this.skillTags(n, discipline, r),
        contactId: CRM_SIZE.contacts.firstId + c,
        otherContactIds,
        salary,
        fee,
        start: r.chance(0.7) ? { isImmediate: r.chance(0.2), relativeDuration: null, startDate: this.at(r.between(0, 90)) } : null,
        endDate: isContract ? this.at(r.between(90, 365)) : null,
        duration: isContract ? { period: r.between(1, 12), unitEnum: 'MONTHS' } : null,
        workShift: r.chance(0.5)
          ? { startTime: '09:00:00', formattedStartTime: '9:00 AM', endTime: '17:30:00', formattedEndTime: '5:30 PM', weekDays: ['Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday'], numberedWeekDays: [1, 2, 3, 4, 5] }
          : null,
        category: { id: 70 + words.disciplines.indexOf(discipline), name: discipline.category, subcategory: { id: 700 + words.disciplines.indexOf(discipline), name: discipline.subcategory } },
        location: { id: 80 + words.places.indexOf(place), name: place.city, area: null },
        compliance: r.chance(0.3) ? { attachmentQualifiers: [{ name: 'Right to work', isMandatory: true }], customFieldQualifiers: null } : null,
        customFields: r.chance(0.3) ? [{ id: 12030, name: 'Hiring budget approved', value: { value: r.pick(['Yes', 'No']), multiValues: null } }] : null,
        folderIds: r.chance(0.1) ? [11004] : null,
        interviewEvaluationTemplate: r.chance(0.2) ? { templateId: 'tpl-eng-2', name: 'Engineering panel', isUserTemplate: false } : null,
        attachments: r.chance(0.8)
          ? [{ id: row.id * 10, category: 'Job description', fileName: `${fileSlug(row.title)}_JD.${r.pick(['pdf', 'pdf', 'docx'])}`, version: 'v2', createdAt: this.at(-r.between(1, 90), 10), createdById: row.ownerId }]
          : null,
      },
      this.base,
    );
  }

  // ------------------------------------------------------------ pipeline

  /** Application n is for job n modulo the jobs, so every job has some. */
  application(n) {
    const r = this.random('applications', n, 0);
    return {
      id: CRM_SIZE.applications.firstId + n,
      candidateId: CRM_SIZE.candidates.firstId + r.int(CRM_SIZE.candidates.count),
      jobId: CRM_SIZE.jobs.firstId + (n % CRM_SIZE.jobs.count),
      status: r.chance(0.05) ? null : r.pick(this.words.applicationStatuses),
      appliedAt: this.at(-r.between(0, 60), r.between(8, 18)),
    };
  }

  placement(n) {
    const r = this.random('placements', n, 0);
    const current = r.chance(0.3);
    return {
      id: CRM_SIZE.placements.firstId + n,
      candidateId: CRM_SIZE.candidates.firstId + r.int(CRM_SIZE.candidates.count),
      jobId: CRM_SIZE.jobs.firstId + r.int(CRM_SIZE.jobs.count),
      status: current ? { name: 'Placed', isActive: true } : { name: 'Completed', isActive: false },
      placedAt: this.at(current ? -r.between(0, 30) : -r.between(31, 365), 8),
      fee: 250 * r.between(8, 100),
    };
  }

  opportunity(n) {
    const r = this.random('opportunities', n, 0);
    const c = r.int(CRM_SIZE.companies.count);
    return { id: CRM_SIZE.opportunities.firstId + n, name: `${this.companyName(c)} ${r.pick(this.words.opportunityKinds)}`, companyId: CRM_SIZE.companies.firstId + c };
  }

  /** The tables of each kind: the given records, then the made ones. */
  tables(records) {
    const table = (kind, row, record = (made) => made) =>
      new RecordTable(records[kind], { ...CRM_SIZE[kind], row: (n) => row.call(this, n), record: (made) => record.call(this, made) });
    return {
      companies: table('companies', this.companyRow, this.company),
      contacts: table('contacts', this.contactRow, this.contact),
      candidates: table('candidates', this.candidateRow, this.candidate),
      jobs: table('jobs', this.jobRow, this.job),
      applications: table('applications', this.application),
      placements: table('placements', this.placement),
      opportunities: table('opportunities', this.opportunity),
    };
  }

  // ------------------------------------------------------------ tasks and interviews

  /** One task of a user: its primary record is of the kind its position chooses, and its title names it. */
  task(id, { r, tables, assigneeIds, days, minutes, isCompleted }) {
    const { words } = this;
    const pickOf = (kind) => CRM_SIZE[kind].firstId + r.int(CRM_SIZE[kind].count);
    const kind = r.pick(['candidate', 'job', 'contact', 'company', 'application', 'placement', 'opportunity', null]);
    // An application's or a placement's task is about its candidate and job.
    const pipeline = kind === 'application' || kind === 'placement' ? tables[`${kind}s`].row(pickOf(`${kind}s`)) : null;
    const candidate = tables.candidates.row(pipeline?.candidateId ?? pickOf('candidates'));
    const job = tables.jobs.row(pipeline?.jobId ?? pickOf('jobs'));
    const contact = tables.contacts.row(CRM_SIZE.contacts.firstId + (job.companyId - CRM_SIZE.companies.firstId));
    const company = tables.companies.row(job.companyId);
    const title = r
      .pick(words.taskTitles)
      .replace('{candidate}', person(candidate))
      .replace('{contact}', person(contact))
      .replace('{company}', company.name)
      .replace('{job}', job.title);
    const primary = {
      candidate: candidate.id,
      job: job.id,
      contact: contact.id,
      company: company.id,
      application: pipeline?.id,
      placement: pipeline?.id,
      opportunity: pickOf('opportunities'),
    };
    const isAllDay = minutes === null;
    const startAt = isAllDay ? this.at(days) : this.at(days, Math.floor(minutes / 60), minutes % 60);
    const length = r.pick([15, 30, 30, 45, 60]);
    return {
      id,
      title,
      startAt,
      endAt: isAllDay ? this.at(days + 1) : r.chance(0.9) ? this.at(days, Math.floor((minutes + length) / 60), (minutes + length) % 60) : null,
      isAllDay,
      assigneeIds,
      isCompleted,
      completedAt: isCompleted ? this.at(Math.min(days, 0), 18) : null,
      priority: r.pick(['HIGH', 'MEDIUM', 'LOW', null]),
      primaryRecord: kind ? { [kind]: primary[kind] } : null,
      candidates: kind === 'candidate' || pipeline ? [candidate.id] : null,
      jobs: kind === 'job' || pipeline ? [job.id] : null,
      contacts: kind === 'contact' ? [contact.id] : null,
      companies: kind === 'contact' || kind === 'company' ? [company.id] : null,
      applications: kind === 'application' ? [primary.application] : null,
      placements: kind === 'placement' ? [primary.placement] : null,
      opportunities: kind === 'opportunity' ? [primary.opportunity] : null,
      reminderMinutes: r.pick([-1, 0, 5, 15, 30, 60, 120]),
      activityId: r.pick([null, 1, 2, 3, 4]),
      updatedById: assigneeIds[0],
      updatedAt: this.at(Math.min(days, 0) - 1, 17),
    };
  }

  /**
   * The tasks: today the main user's fill a day of TASKS_TODAY with the
   * sample's own, from 07:00 every few minutes (a few all day); on the other
   * days of a month either side, TASKS_A_DAY of theirs, and a few of each
   * colleague. Past tasks are mostly done; some are left overdue.
   */
  tasks(tables, todayCount) {
    const tasks = [];
    let id = FIRST_TASK_ID;
    const add = (assigneeIds, days, minutes) => {
      const r = this.random('tasks', id - FIRST_TASK_ID, 0);
      const isCompleted = days < 0 ? r.chance(0.8) : days === 0 && r.chance(0.25);
      const colleague = assigneeIds[0] === MAIN_USER && r.chance(0.15) ? [r.pick(USERS.slice(1))] : [];
      tasks.push(this.task(id, { r, tables, assigneeIds: [...assigneeIds, ...colleague], days, minutes, isCompleted }));
      id += 1;
    };
    const today = Math.max(0, TASKS_TODAY - todayCount);
    for (let i = 0; i < today; i++) add([MAIN_USER], 0, i % 67 === 66 ? null : 7 * 60 + Math.floor((i * 12 * 60) / today));
    for (let days = -TASK_DAYS; days <= TASK_DAYS; days++) {
      if (days === 0) continue;
      for (let i = 0; i < TASKS_A_DAY; i++) add([MAIN_USER], days, i === 0 && days % 7 === 0 ? null : 8 * 60 + i * 40);
      for (const user of USERS.slice(1)) add([user], days, 9 * 60 + 30 * (user - MAIN_USER));
    }
    return tasks;
  }

  /** The interviews of the fortnight either side of today, most of them the main user's. */
  interviews(tables) {
    const interviews = [];
    for (let n = 0; n < INTERVIEWS; n++) {
      const r = this.random('interviews', n, 0);
      const job = tables.jobs.row(CRM_SIZE.jobs.firstId + r.int(CRM_SIZE.jobs.count));
      const company = tables.companies.get(job.companyId);
      const days = r.between(-INTERVIEW_DAYS, INTERVIEW_DAYS);
      const hour = r.between(9, 16);
      const interviewers = [{ userId: r.chance(0.7) ? MAIN_USER : r.pick(USERS.slice(1)) }];
      if (r.chance(0.6)) interviewers.push({ contactId: company.primaryContactId });
      interviews.push({
        id: FIRST_INTERVIEW_ID + n,
        interviewTypeEnum: r.pick(['INTERNAL', 'EXTERNAL']),
        jobTitle: job.title,
        location: `${company.name}, ${company.address.street}, ${company.address.city}`,
        jobId: r.chance(0.9) ? job.id : null,
        candidateId: CRM_SIZE.candidates.firstId + r.int(CRM_SIZE.candidates.count),
        companyId: r.chance(0.9) ? company.id : null,
        startAt: this.at(days, hour, r.pick([0, 30])),
        endAt: this.at(days, hour + 1, 0),
        interviewers,
      });
    }
    return interviews;
  }
}

const DOCUMENT_PATH = /^\/(v1|v2|public)\/documents\/(\d+)\/(.+)$/;
const AVATAR_PATH = /^\/public\/avatars\/(companies|contacts|candidates)\/(\d+)\.png$/;

/** The sample data with the CRM-sized data set of a seed after it. */
export class CrmStore extends SampleStore {
  get dataSet() {
    return { name: 'crm', seed: this.options.seed };
  }

  makeTables(records) {
    this.generator = new CrmGenerator(this.options.seed, this);
    return this.generator.tables(records);
  }

  addSchedule() {
    const dayStart = this.today.getTime();
    const dayEnd = Date.parse(localTime(this.today, 1));
    const todayCount = [...this.tasks.values()].filter((task) => {
      const at = Date.parse(task.startAt);
      return task.assigneeIds.includes(MAIN_USER) && at >= dayStart && at < dayEnd;
    }).length;
    for (const task of this.generator.tasks(this, todayCount)) this.tasks.set(task.id, task);
    for (const interview of this.generator.interviews(this)) this.interviews.set(interview.id, interview);
  }

  document(filePath) {
    const given = super.document(filePath);
    if (given) return given;
    const match = DOCUMENT_PATH.exec(filePath);
    if (!match) return undefined;
    const id = Number(match[2]);
    const ownerId = Math.floor(id / 10);
    for (const table of [this.companies, this.contacts, this.candidates, this.jobs]) {
      if (table.position(ownerId) < 0) continue;
      return (table.get(ownerId).attachments ?? []).find(
        (attachment) => attachment.id === id && attachment.version === match[1] && attachment.fileName === match[3],
      );
    }
    return undefined;
  }

  hasImage(imagePath) {
    if (super.hasImage(imagePath)) return true;
    const match = AVATAR_PATH.exec(imagePath);
    return Boolean(match) && this[match[1]].get(Number(match[2]))?.avatarUrl === `${this.base}${imagePath}`;
  }
}
