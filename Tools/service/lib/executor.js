// Runs GraphQL operations against a store: the schema with its resolvers and
// the views that shape the store's records. The server answers requests
// through it; the data checks run the app's documents through it in-process.

import { execute, parse, validate } from 'graphql';
import { attachResolvers, indexSteps } from './resolvers.js';
import { createSchema } from './schema.js';
import { RecordViews } from './views.js';

// A client sends the same few documents again and again: the last ones
// prepared are kept, by their text.
const KEPT_DOCUMENTS = 100;

export class Executor {
  constructor(store) {
    this.schema = attachResolvers(createSchema());
    this.store = store;
    this.views = new RecordViews(store);
    this.prepared = new Map();
  }

  /** The parsed and validated document, or the request errors that refuse it. */
  prepare(query) {
    const kept = this.prepared.get(query);
    if (kept) return kept;
    let prepared;
    try {
      const document = parse(query);
      const errors = validate(this.schema, document);
      prepared = errors.length ? { errors } : { document };
    } catch (error) {
      return { errors: [error] };
    }
    if (this.prepared.size >= KEPT_DOCUMENTS) this.prepared.delete(this.prepared.keys().next().value);
    this.prepared.set(query, prepared);
    return prepared;
  }

  /** Executes a prepared document for the signed-in user (a user record of the store). */
  execute(document, { variables, operationName, user }) {
    return execute({
      schema: this.schema,
      document,
      variableValues: variables ?? undefined,
      operationName: operationName ?? undefined,
      contextValue: { store: this.store, views: this.views, user },
    });
  }

  /**
   * Makes the store's indexes one step at a time, each in a turn of its own
   * so that requests are answered between them; resolves when all are made.
   */
  async makeIndexes() {
    for (const step of indexSteps(this.store)) {
      await new Promise((resolve) => setImmediate(resolve));
      step();
    }
  }

  /** Prepares and executes in one step: the result, or { errors } for a refused document. */
  async run(query, options) {
    const prepared = this.prepare(query);
    return prepared.document ? this.execute(prepared.document, options) : prepared;
  }
}
