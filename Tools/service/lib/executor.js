// Runs GraphQL operations against a store: the schema with its resolvers and
// the views that shape the store's records. The server answers requests
// through it; the data checks run the app's documents through it in-process.

import { execute, parse, validate } from 'graphql';
import { attachResolvers } from './resolvers.js';
import { createSchema } from './schema.js';
import { RecordViews } from './views.js';

export class Executor {
  constructor(store) {
    this.schema = attachResolvers(createSchema());
    this.store = store;
    this.views = new RecordViews(store);
  }

  /** The parsed and validated document, or the request errors that refuse it. */
  prepare(query) {
    let document;
    try {
      document = parse(query);
    } catch (error) {
      return { errors: [error] };
    }
    const errors = validate(this.schema, document);
    return errors.length ? { errors } : { document };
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

  /** Prepares and executes in one step: the result, or { errors } for a refused document. */
  async run(query, options) {
    const prepared = this.prepare(query);
    return prepared.document ? this.execute(prepared.document, options) : prepared;
  }
}
