// Turns stored records into objects shaped like the schema's types. Each
// builder fills every field of its type, so whatever a document selects is
// there; fields with arguments are functions, which graphql-js calls with the
// field's arguments.

import { GraphQLError } from 'graphql';
import { instant } from './dates.js';

function fullName(person) {
  return [person.firstName, person.lastName].filter(Boolean).join(' ');
}

function checkPage({ offset, limit }) {
  if (offset < 0 || limit < 0) {
    throw new GraphQLError('offset and limit must not be negative', { extensions: { code: 'BAD_USER_INPUT' } });
  }
}

/** One page of a list: the items from offset, at most limit of them, and how many the list holds. */
export function page(items, { offset, limit }) {
  checkPage({ offset, limit });
  return { items: items.slice(offset, offset + limit), offset, limit, total: items.length };
}

/** One page of several lists read one after the other, without joining them: each item as [index of its list, item]. */
export function pageOfLists(lists, { offset, limit }) {
  checkPage({ offset, limit });
  const items = [];
  let start = 0;
  lists.forEach((list, index) => {
    const from = Math.max(offset - start, 0);
    for (let at = from; at < list.length && items.length < limit; at++) items.push([index, list[at]]);
    start += list.length;
  });
  return { items, offset, limit, total: start };
}

function activityOf(store, id) {
  const activity = store.activities.get(id);
  return activity ? { name: activity.name, activityType: activity.activityType } : null;
}

const place = (address) => ({ city: address?.city ?? '', state: address?.state ?? '', country: address?.country ?? '' });

export class RecordViews {
  constructor(store) {
    this.store = store;
  }

  // ------------------------------------------------------------ people

  user(user) {
    if (!user) return null;
    return { ...user, dashboard: this.dashboard(user.id) };
  }

  recruiter(userId) {
    const user = this.store.users.get(userId);
    return user ? { id: user.id, firstName: user.firstName, lastName: user.lastName, avatarUrl: user.avatarUrl } : null;
  }

  recruiters(userIds) {
    return userIds ? userIds.map((id) => this.recruiter(id)).filter(Boolean) : null;
  }

  updatedBy(userId, updatedAt) {
    const user = this.store.users.get(userId);
    return {
      userId,
      fullName: user ? fullName(user) : '',
      updatedAt,
      firstName: user?.firstName ?? '',
      lastName: user?.lastName ?? '',
      avatarUrl: user?.avatarUrl ?? '',
    };
  }

  folders(folderIds) {
    if (!folderIds) return null;
    return folderIds
      .map((id) => this.store.folders.get(id))
      .filter(Boolean)
      .map((folder) => ({ ...folder, owner: this.user(this.store.users.get(folder.ownerId)) }));
  }

  // ------------------------------------------------------------ dashboard

  dashboard(userId) {
    const { store } = this;
    const ownsJob = (job) => job.ownerId === userId || (job.recruiterIds ?? []).includes(userId);
    const placementsIn = ({ start, end }) =>
      store.placements.rows().filter((placement) => {
        const job = store.jobs.row(placement.jobId);
        const placedAt = instant(placement.placedAt);
        return job && ownsJob(job) && placedAt >= instant(start) && placedAt < instant(end);
      });
    return {
      revenueByDateRange: (range) => ({ amount: placementsIn(range).reduce((sum, placement) => sum + placement.fee, 0) }),
      interviewsByDateRange: ({ start, end }) => ({
        quantity: [...store.interviews.values()].filter(
          (interview) =>
            interview.interviewers.some((interviewer) => interviewer.userId === userId) &&
            instant(interview.startAt) >= instant(start) &&
            instant(interview.startAt) < instant(end),
        ).length,
      }),
      openJobs: { quantity: store.jobs.rows().filter((job) => ownsJob(job) && job.jobStatus?.isActive).length },
      placementsByDateRange: (range) => ({ quantity: placementsIn(range).length }),
      pendingRequisitions: {
        quantity: store.jobs.rows().filter((job) => job.jobStatus?.name === 'Pending approval').length,
      },
    };
  }

  // ------------------------------------------------------------ record summaries

  candidate(candidate) {
    if (!candidate) return null;
    return {
      id: candidate.id,
      salutation: candidate.salutation,
      firstName: candidate.firstName,
      lastName: candidate.lastName,
      role: candidate.role,
      employerName: candidate.employerName,
      avatarUrl: candidate.avatarUrl,
      ...place(candidate.address),
      candidateStatus: candidate.candidateStatus,
      address: candidate.address,
    };
  }

  contactCompany(company) {
    if (!company) return null;
    return { id: company.id, name: company.name, avatarUrl: company.avatarUrl, address: company.address };
  }

  contact(contact) {
    if (!contact) return null;
    const company = this.store.companies.get(contact.companyId);
    return {
      id: contact.id,
      salutation: contact.salutation,
      firstName: contact.firstName,
      lastName: contact.lastName,
      avatarUrl: contact.avatarUrl,
      email: contact.email,
      mobile: contact.mobile,
      phone: contact.phone,
      role: contact.role,
      employerName: company?.name ?? '',
      ...place(contact.address ?? company?.address),
      company: this.contactCompany(company),
      contactStatus: contact.contactStatus,
    };
  }

  companyContact(contact) {
    if (!contact) return null;
    return {
      id: contact.id,
      salutation: contact.salutation,
      firstName: contact.firstName,
      lastName: contact.lastName,
      email: contact.email,
      role: contact.role,
      mobile: contact.mobile,
      phone: contact.phone,
      avatarUrl: contact.avatarUrl,
      contactStatus: contact.contactStatus,
      social: contact.social,
    };
  }

  company(company) {
    if (!company) return null;
    return {
      id: company.id,
      name: company.name,
      avatarUrl: company.avatarUrl,
      ...place(company.address),
      address: company.address,
      companyStatus: company.companyStatus,
    };
  }

  job(job) {
    return {
      id: job.id,
      title: job.title,
      description: job.description,
      company: this.contactCompany(this.store.companies.get(job.companyId)),
      contact: this.companyContact(this.store.contacts.get(job.contactId)),
      jobStatus: job.jobStatus,
    };
  }

  // ------------------------------------------------------------ attachments

  attachment(attachment) {
    return {
      id: attachment.id,
      category: attachment.category,
      fileName: attachment.fileName,
      fileType: attachment.fileType,
      fileUrl: attachment.fileUrl,
      typeEnum: attachment.typeEnum ?? 'OTHER',
      expiresAt: attachment.expiresAt ?? null,
      createdAt: attachment.createdAt,
      createdBy: this.updatedBy(attachment.createdById, attachment.createdAt),
    };
  }

  attachments(record) {
    return ({ offset, limit }) =>
      record.attachments ? page(record.attachments, { offset, limit }).items.map((item) => this.attachment(item)) : null;
  }

  // ------------------------------------------------------------ record details

  employmentType(employmentType) {
    if (!employmentType) return null;
    return { workType: this.store.workType(employmentType.workType), salaryRange: employmentType.salaryRange };
  }

  resumeUrl(candidate) {
    const resume = (candidate.attachments ?? []).find((attachment) => attachment.id === candidate.latestResumeId);
    return resume?.fileUrl ?? '';
  }

  candidateDetail(candidate) {
    const { store } = this;
    const ideal = candidate.idealEmployment;
    return {
      ...candidate,
      latestResumeUrl: this.resumeUrl(candidate),
      recruiters: this.recruiters(candidate.recruiterIds),
      idealEmployment: ideal && {
        role: ideal.role,
        employmentType: this.employmentType(ideal.employmentType),
        otherEmploymentTypes: ideal.otherEmploymentTypes?.map((type) => this.employmentType(type)) ?? null,
      },
      projectedContact: this.contact(store.contacts.get(candidate.contactId)),
      folders: this.folders(candidate.folderIds),
      projectedCareerUpdate: candidate.careerUpdate,
      projectedSuitability: {
        preferences: candidate.suitability.map((preference) => ({
          ...preference,
          projectedCompany: this.company(store.companies.get(preference.companyId)),
          createdByUserName: this.updatedBy(preference.createdById).fullName,
        })),
      },
      projectedAttachments: this.attachments(candidate),
    };
  }

  contactDetail(contact) {
    const { store } = this;
    const reportsTo = store.contacts.get(contact.reportsToId);
    return {
      ...contact,
      reportsTo: reportsTo ? { id: reportsTo.id, firstName: reportsTo.firstName, lastName: reportsTo.lastName } : null,
      projectedCompany: this.company(store.companies.get(contact.companyId)),
      projectedCandidate: this.candidate(store.candidates.get(contact.candidateId)),
      owner: this.recruiter(contact.ownerId),
      recruiters: this.recruiters(contact.recruiterIds),
      folders: this.folders(contact.folderIds),
      projectedAttachments: this.attachments(contact),
    };
  }

  companyDetail(company) {
    const { store } = this;
    const terms = (company.attachments ?? []).find((attachment) => attachment.id === company.termsAttachmentId);
    return {
      ...company,
      owner: this.recruiter(company.ownerId),
      recruiters: this.recruiters(company.recruiterIds),
      folders: this.folders(company.folderIds),
      projectedSubsidiaryCompanies: (store.rowsBy('companies', 'parentId').get(company.id) ?? []).map((other) =>
        this.company(store.companies.get(other.id)),
      ),
      projectedParentCompany: this.company(store.companies.get(company.parentId)),
      projectedPrimaryContact: this.contact(store.contacts.get(company.primaryContactId)),
      projectedTermsAttachment: terms ? this.attachment(terms) : null,
      projectedAttachments: this.attachments(company),
    };
  }

  jobDetail(job, matchingCandidateCount) {
    const { store } = this;
    return {
      ...job,
      workType: store.workType(job.workType),
      matchingCandidateCount,
      projectedContact: this.contact(store.contacts.get(job.contactId)),
      projectedOtherContacts: job.otherContactIds?.map((id) => this.contact(store.contacts.get(id))).filter(Boolean) ?? null,
      projectedCompany: this.company(store.companies.get(job.companyId)),
      projectedOwner: this.recruiter(job.ownerId),
      projectedRecruiters: this.recruiters(job.recruiterIds),
      folders: this.folders(job.folderIds),
      projectedAttachments: this.attachments(job),
    };
  }

  // ------------------------------------------------------------ quick search hits

  searchRecord(kind, record) {
    const { store } = this;
    const hit = {
      entityType: kind,
      entityId: record.id,
      salutation: '',
      givenName: '',
      familyName: '',
      companyName: '',
      jobTitle: '',
      email: '',
      mobile: '',
      phone: '',
      city: '',
      state: '',
      country: '',
      status: '',
      isStatusActive: false,
      avatarUrl: '',
      resumeUrl: '',
      newApplicationCount: 0,
      applicationCount: 0,
      estimatedFee: 0,
      currencyCode: '',
    };
    const status = (value) => ({ status: value?.name ?? '', isStatusActive: value?.isActive ?? false });
    const applications = (field) => {
      const all = store.rowsBy('applications', field).get(record.id) ?? [];
      const lastWeek = store.today.getTime() - 7 * 24 * 3600 * 1000;
      return {
        applicationCount: all.length,
        newApplicationCount: all.filter((application) => instant(application.appliedAt) >= lastWeek).length,
      };
    };
    switch (kind) {
      case 'CANDIDATE':
        return {
          ...hit,
          salutation: record.salutation,
          givenName: record.firstName,
          familyName: record.lastName,
          companyName: record.employerName,
          jobTitle: record.jobTitle,
          email: record.email,
          mobile: record.mobile,
          phone: record.phone,
          ...place(record.address),
          ...status(record.candidateStatus),
          avatarUrl: record.avatarUrl,
          resumeUrl: this.resumeUrl(record),
          ...applications('candidateId'),
        };
      case 'CONTACT': {
        const contact = this.contact(record);
        return {
          ...hit,
          salutation: record.salutation,
          givenName: record.firstName,
          familyName: record.lastName,
          companyName: contact.employerName,
          jobTitle: record.role,
          email: record.email,
          mobile: record.mobile,
          phone: record.phone,
          city: contact.city,
          state: contact.state,
          country: contact.country,
          ...status(record.contactStatus),
          avatarUrl: record.avatarUrl,
        };
      }
      case 'COMPANY': {
        // The person of a company's hit is its primary contact, as the
        // service's search index keeps it: the card names them.
        const contact = store.contacts.get(record.primaryContactId);
        return {
          ...hit,
          salutation: contact?.salutation ?? '',
          givenName: contact?.firstName ?? '',
          familyName: contact?.lastName ?? '',
          jobTitle: contact?.role ?? '',
          email: contact?.email ?? '',
          mobile: contact?.mobile ?? '',
          companyName: record.name,
          phone: record.phone,
          ...place(record.address),
          ...status(record.companyStatus),
          avatarUrl: record.avatarUrl,
        };
      }
      case 'OPPORTUNITY': {
        const company = store.companies.get(record.companyId);
        return { ...hit, companyName: company?.name ?? '', jobTitle: record.name, avatarUrl: company?.avatarUrl ?? '' };
      }
      default: {
        const company = store.companies.get(record.companyId);
        const contact = store.contacts.get(record.contactId);
        return {
          ...hit,
          salutation: contact?.salutation ?? '',
          givenName: contact?.firstName ?? '',
          familyName: contact?.lastName ?? '',
          companyName: company?.name ?? '',
          jobTitle: record.title,
          email: contact?.email ?? '',
          mobile: contact?.mobile ?? '',
          phone: contact?.phone ?? '',
          ...place(record.workplaceAddress ?? company?.address),
          ...status(record.jobStatus),
          avatarUrl: company?.avatarUrl ?? '',
          ...applications('jobId'),
          estimatedFee: record.fee?.estimatedTotal ?? 0,
          currencyCode: record.fee?.currencyCode ?? record.salary?.currencyCode ?? '',
        };
      }
    }
  }

  // ------------------------------------------------------------ tasks

  taskCompany(id) {
    const company = this.store.companies.get(id);
    if (!company) return null;
    return {
      id: company.id,
      name: company.name,
      avatarUrl: company.avatarUrl,
      ...place(company.address),
      companyStatus: company.companyStatus,
    };
  }

  taskJob(id) {
    const { store } = this;
    const job = store.jobs.get(id);
    if (!job) return null;
    const company = store.companies.get(job.companyId);
    const contact = store.contacts.get(job.contactId);
    return {
      id: job.id,
      title: job.title,
      contactSalutation: contact?.salutation ?? '',
      contactFirstName: contact?.firstName ?? '',
      contactLastName: contact?.lastName ?? '',
      jobStatus: job.jobStatus,
      companyId: company?.id ?? 0,
      companyName: company?.name ?? '',
      companyAvatarUrl: company?.avatarUrl ?? '',
      ...place(job.workplaceAddress ?? company?.address),
    };
  }

  taskCandidate(id) {
    return this.candidate(this.store.candidates.get(id));
  }

  /** The shared shape of a task's application and placement: a candidate on a job. */
  candidateOnJob(record) {
    const { store } = this;
    const candidate = store.candidates.get(record.candidateId);
    const job = store.jobs.get(record.jobId);
    const company = store.companies.get(job?.companyId);
    return {
      id: record.id,
      title: job?.title ?? '',
      candidateId: record.candidateId,
      salutation: candidate?.salutation ?? '',
      firstName: candidate?.firstName ?? '',
      lastName: candidate?.lastName ?? '',
      avatarUrl: candidate?.avatarUrl ?? '',
      companyId: company?.id ?? 0,
      companyName: company?.name ?? '',
      ...place(job?.workplaceAddress ?? company?.address),
      companyAvatarUrl: company?.avatarUrl ?? '',
    };
  }

  taskApplication(id) {
    const application = this.store.applications.get(id);
    return application ? { ...this.candidateOnJob(application), jobApplicationStatus: application.status } : null;
  }

  taskPlacement(id) {
    const placement = this.store.placements.get(id);
    return placement ? { ...this.candidateOnJob(placement), placementStatus: placement.status } : null;
  }

  taskContact(id) {
    const contact = this.store.contacts.get(id);
    if (!contact) return null;
    const company = this.store.companies.get(contact.companyId);
    const summary = this.contact(contact);
    return {
      id: contact.id,
      salutation: contact.salutation,
      firstName: contact.firstName,
      lastName: contact.lastName,
      avatarUrl: contact.avatarUrl,
      role: contact.role,
      contactStatus: contact.contactStatus,
      companyId: company?.id ?? 0,
      companyName: company?.name ?? '',
      companyAvatarUrl: company?.avatarUrl ?? '',
      city: summary.city,
      state: summary.state,
      country: summary.country,
    };
  }

  taskOpportunity(id) {
    const opportunity = this.store.opportunities.get(id);
    return opportunity ? { id: opportunity.id, name: opportunity.name } : null;
  }

  task(task) {
    const linked = (ids, build) => (ids ? ids.map((id) => build.call(this, id)).filter(Boolean) : null);
    const primary = task.primaryRecord;
    const member = (id, build) => (id === undefined || id === null ? null : build.call(this, id));
    return {
      id: task.id,
      title: task.title,
      startAt: task.startAt,
      endAt: task.endAt,
      isAllDay: task.isAllDay,
      assignees: task.assigneeIds
        .map((id) => this.store.users.get(id))
        .filter(Boolean)
        .map((user) => ({ id: user.id, firstName: user.firstName, lastName: user.lastName, avatarUrl: user.avatarUrl })),
      isCompleted: task.isCompleted,
      completedAt: task.completedAt,
      priority: task.priority,
      primaryRecord: primary && {
        company: member(primary.company, this.taskCompany),
        job: member(primary.job, this.taskJob),
        candidate: member(primary.candidate, this.taskCandidate),
        application: member(primary.application, this.taskApplication),
        contact: member(primary.contact, this.taskContact),
        opportunity: member(primary.opportunity, this.taskOpportunity),
        placement: member(primary.placement, this.taskPlacement),
      },
      companies: linked(task.companies, this.taskCompany),
      jobs: linked(task.jobs, this.taskJob),
      candidates: linked(task.candidates, this.taskCandidate),
      applications: linked(task.applications, this.taskApplication),
      contacts: linked(task.contacts, this.taskContact),
      opportunities: linked(task.opportunities, this.taskOpportunity),
      placements: linked(task.placements, this.taskPlacement),
      reminderMinutes: task.reminderMinutes,
      activity: activityOf(this.store, task.activityId),
      updatedBy: this.updatedBy(task.updatedById, task.updatedAt),
    };
  }

  // ------------------------------------------------------------ interviews

  interview(interview) {
    const { store } = this;
    const job = store.jobs.get(interview.jobId);
    const candidate = store.candidates.get(interview.candidateId);
    const company = store.companies.get(interview.companyId);
    return {
      id: interview.id,
      interviewTypeEnum: interview.interviewTypeEnum,
      jobTitle: interview.jobTitle,
      location: interview.location,
      job: job ? { id: job.id, title: job.title, jobStatus: job.jobStatus } : null,
      candidate: this.candidate(candidate),
      company: company
        ? {
            id: company.id,
            name: company.name,
            street: company.address?.street ?? '',
            postalCode: company.address?.postalCode ?? '',
            countryCode: company.address?.countryCode ?? '',
            ...place(company.address),
            avatarUrl: company.avatarUrl,
            primaryContact: this.companyContact(store.contacts.get(company.primaryContactId)),
          }
        : null,
      startAt: interview.startAt,
      endAt: interview.endAt,
      interviewers: interview.interviewers.map((interviewer) => this.interviewer(interviewer)),
    };
  }

  interviewer({ userId, contactId }) {
    const { store } = this;
    if (userId !== undefined) {
      const user = store.users.get(userId);
      return {
        userId,
        contactId: null,
        salutation: '',
        firstName: user.firstName,
        lastName: user.lastName,
        avatarUrl: user.avatarUrl,
        role: user.role,
        contact: null,
      };
    }
    const contact = store.contacts.get(contactId);
    return {
      userId: null,
      contactId,
      salutation: contact.salutation,
      firstName: contact.firstName,
      lastName: contact.lastName,
      avatarUrl: contact.avatarUrl,
      role: contact.role,
      contact: {
        id: contact.id,
        salutation: contact.salutation,
        firstName: contact.firstName,
        lastName: contact.lastName,
        role: contact.role,
        companyName: store.companies.get(contact.companyId)?.name ?? '',
        address: contact.address,
        avatarUrl: contact.avatarUrl,
        contactStatus: contact.contactStatus,
      },
    };
  }
}
