// Injected faults. A fault is a list of directives such as
// "delay=250; status=503", given per request in the X-Stand-In-Fault header or
// queued through the admin endpoint for requests that the client under test
// sends without such a header. README.md lists the vocabulary.

export const FAULT_HEADER = 'x-stand-in-fault';

const GRAPHQL_ERRORS = new Set(['with-data', 'without-data']);

export class FaultError extends Error {}

/** Parses a fault text into { delay, status, location, malformed, empty, drop, errors }. */
export function parseFault(text) {
  const fault = {};
  for (const directive of String(text).split(/[;,]/).map((part) => part.trim()).filter(Boolean)) {
    const equals = directive.indexOf('=');
    const name = (equals < 0 ? directive : directive.slice(0, equals)).trim().toLowerCase();
    const value = equals < 0 ? null : directive.slice(equals + 1).trim();
    const integer = (min, max) => {
      const number = Number(value);
      if (value === null || !Number.isInteger(number) || number < min || number > max) {
        throw new FaultError(`"${name}" needs a whole number from ${min} to ${max}`);
      }
      return number;
    };
    switch (name) {
      case 'delay':
        fault.delay = integer(0, 120000);
        break;
      case 'status':
        fault.status = integer(100, 999);
        break;
      case 'location':
        if (!value) throw new FaultError('"location" needs a URL');
        fault.location = value;
        break;
      case 'errors':
        if (!GRAPHQL_ERRORS.has(value)) throw new FaultError('"errors" is "with-data" or "without-data"');
        fault.errors = value;
        break;
      case 'malformed':
      case 'empty':
      case 'drop':
        if (value !== null) throw new FaultError(`"${name}" takes no value`);
        fault[name] = true;
        break;
      default:
        throw new FaultError(`Unknown fault directive "${name}"`);
    }
  }
  if (Object.keys(fault).length === 0) throw new FaultError('The fault is empty');
  return fault;
}

/** Faults queued through the admin endpoint, each for the next matching requests. */
export class FaultRules {
  constructor() {
    this.rules = [];
    this.nextId = 1;
  }

  /** Adds a rule: fault text, optional path prefix and GraphQL operation name, times (0 = until cleared). */
  add({ fault, path = null, operation = null, times = 1 }) {
    if (typeof fault !== 'string') throw new FaultError('"fault" is required, such as "status=503"');
    if (!Number.isInteger(times) || times < 0) throw new FaultError('"times" must be a whole number, 0 for no limit');
    const rule = { id: this.nextId++, fault, parsed: parseFault(fault), path, operation, remaining: times || Infinity };
    this.rules.push(rule);
    return rule;
  }

  list() {
    return this.rules.map(({ id, fault, path, operation, remaining }) => ({
      id,
      fault,
      path,
      operation,
      remaining: remaining === Infinity ? null : remaining,
    }));
  }

  clear() {
    this.rules = [];
  }

  /** The fault of the first rule that matches the request, counting it as used. */
  take(requestPath, operation) {
    const rule = this.rules.find(
      (candidate) =>
        (!candidate.path || requestPath.startsWith(candidate.path)) && (!candidate.operation || candidate.operation === operation),
    );
    if (!rule) return null;
    rule.remaining -= 1;
    if (rule.remaining <= 0) this.rules = this.rules.filter((other) => other !== rule);
    return rule.parsed;
  }
}
