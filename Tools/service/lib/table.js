// Records of one kind by id. A table holds the records it was given and may
// add a range of generated ones, which it makes when they are asked for, so a
// large data set costs neither the time to build nor the memory to hold
// every record in full.
//
// Lists and indexes read rows, not records: a row holds the fields that they
// scan, under the record's own names. A given record is its own row; a
// generated record's row is made once, the first time the rows are read, and
// its full record is made from it when asked for and kept among the ones
// asked for last.

// How many made records a table keeps.
const KEPT_RECORDS = 2000;

export class RecordTable {
  /**
   * @param {object[]} records the given records, each with an id
   * @param {object} [generated] a range of made records
   * @param {number} generated.firstId id of the first made record
   * @param {number} generated.count how many follow from it
   * @param {(n: number) => object} generated.row the row of the n-th made record
   * @param {(row: object) => object} generated.record the full record of a row
   */
  constructor(records, generated = null) {
    this.given = new Map(records.map((record) => [record.id, record]));
    this.generated = generated;
    this.rowList = null;
    this.made = new Map();
  }

  get size() {
    return this.given.size + (this.generated?.count ?? 0);
  }

  /** Position of a made record in its range, or -1. */
  position(id) {
    const { generated } = this;
    if (!generated || !Number.isInteger(id)) return -1;
    const n = id - generated.firstId;
    return n >= 0 && n < generated.count ? n : -1;
  }

  has(id) {
    return this.given.has(id) || this.position(id) >= 0;
  }

  get(id) {
    const record = this.given.get(id);
    if (record) return record;
    const n = this.position(id);
    if (n < 0) return undefined;
    let made = this.made.get(id);
    if (made) {
      this.made.delete(id);
    } else {
      made = this.generated.record(this.madeRow(n));
      if (this.made.size >= KEPT_RECORDS) this.made.delete(this.made.keys().next().value);
    }
    this.made.set(id, made);
    return made;
  }

  /** The row of a record, or undefined. */
  row(id) {
    const record = this.given.get(id);
    if (record) return record;
    const n = this.position(id);
    return n < 0 ? undefined : this.madeRow(n);
  }

  madeRow(n) {
    return this.rowList ? this.rowList[this.given.size + n] : this.generated.row(n);
  }

  /** Every row, given records first, then the made ones in id order. */
  rows() {
    if (!this.rowList) {
      this.rowList = [...this.given.values()];
      for (let n = 0; n < (this.generated?.count ?? 0); n++) this.rowList.push(this.generated.row(n));
    }
    return this.rowList;
  }

  *keys() {
    yield* this.given.keys();
    const { generated } = this;
    for (let n = 0; n < (generated?.count ?? 0); n++) yield generated.firstId + n;
  }
}
