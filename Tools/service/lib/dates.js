// Calendar arithmetic for the sample data and the date-range queries.
//
// Sample data is written relative to "today" ("@-2d09:30" is two days ago at
// 09:30 local time), so the data set always has overdue, current and future
// records. Local time is the process's time zone (TZ).

const RELATIVE_DATE = /^@([+-]?\d+)d(?:(\d{2}):(\d{2}))?$/;

/** Local midnight of the given day. */
export function startOfDay(date) {
  const day = new Date(date.getTime());
  day.setHours(0, 0, 0, 0);
  return day;
}

/** The same local clock time a number of calendar days later. */
function addDays(date, days) {
  const moved = new Date(date.getTime());
  moved.setDate(moved.getDate() + days);
  return moved;
}

/** Parses "YYYY-MM-DD" as that day's local midnight; throws on other text. */
export function parseLocalDay(text) {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!match) throw new Error(`"${text}" is not a date of the form YYYY-MM-DD`);
  const day = new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
  if (day.getMonth() !== Number(match[2]) - 1) throw new Error(`"${text}" is not a calendar date`);
  return day;
}

/** A local clock time a number of days from today, as ISO-8601 UTC text. */
export function localTime(today, days, hours = 0, minutes = 0) {
  const day = addDays(today, days);
  day.setHours(hours, minutes, 0, 0);
  return day.toISOString();
}

/** "@<days>d[HH:MM]" relative to today as ISO-8601 UTC text, or null for other text. */
export function resolveRelativeDate(text, today) {
  const match = RELATIVE_DATE.exec(text);
  if (!match) return null;
  return match[2] === undefined ? addDays(today, Number(match[1])).toISOString() : localTime(today, Number(match[1]), Number(match[2]), Number(match[3]));
}

/** Milliseconds of an ISO-8601 instant, or NaN when the text is no date-time. */
export function instant(text) {
  if (typeof text !== 'string' || !/^\d{4}-\d{2}-\d{2}T/.test(text)) return Number.NaN;
  return Date.parse(text);
}

/** Throws a RangeError for a time-zone identifier that the runtime does not know. */
export function checkTimeZone(timeZone) {
  new Intl.DateTimeFormat('en-US', { timeZone });
}

const formatters = new Map();

/** The formatter of a time zone's calendar fields, made once for each zone. */
function formatterOf(timeZone) {
  let formatter = formatters.get(timeZone);
  if (!formatter) {
    formatter = new Intl.DateTimeFormat('en-US', {
      timeZone,
      hourCycle: 'h23',
      year: 'numeric',
      month: '2-digit',
      day: '2-digit',
      hour: '2-digit',
      minute: '2-digit',
      second: '2-digit',
    });
    formatters.set(timeZone, formatter);
  }
  return formatter;
}

function zoneParts(ms, timeZone) {
  const parts = formatterOf(timeZone).formatToParts(new Date(ms));
  const value = (type) => Number(parts.find((part) => part.type === type).value);
  return {
    year: value('year'),
    month: value('month'),
    day: value('day'),
    hour: value('hour'),
    minute: value('minute'),
    second: value('second'),
  };
}

function zoneOffset(ms, timeZone) {
  const p = zoneParts(ms, timeZone);
  const asUtc = Date.UTC(p.year, p.month - 1, p.day, p.hour, p.minute, p.second);
  return asUtc - Math.floor(ms / 1000) * 1000;
}

/** The calendar day (year, month, day) of an instant in a time zone. */
export function dayIn(ms, timeZone) {
  const { year, month, day } = zoneParts(ms, timeZone);
  return { year, month, day };
}

/** The instant of midnight starting the given calendar day in a time zone. */
export function midnightIn({ year, month, day }, timeZone) {
  const guess = Date.UTC(year, month - 1, day);
  let result = guess - zoneOffset(guess, timeZone);
  const corrected = guess - zoneOffset(result, timeZone);
  if (corrected !== result) result = corrected;
  return result;
}

/** The calendar day after the given one. */
export function nextDay({ year, month, day }) {
  const next = new Date(Date.UTC(year, month - 1, day + 1));
  return { year: next.getUTCFullYear(), month: next.getUTCMonth() + 1, day: next.getUTCDate() };
}

/** The calendar day of a local date. */
export function localDay(date) {
  return { year: date.getFullYear(), month: date.getMonth() + 1, day: date.getDate() };
}

/** "YYYY-MM-DD" of a calendar day. */
export function formatDay({ year, month, day }) {
  const pad = (n, width = 2) => String(n).padStart(width, '0');
  return `${pad(year, 4)}-${pad(month)}-${pad(day)}`;
}
