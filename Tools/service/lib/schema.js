// The stand-in's GraphQL schema: the SDL of schema.graphql with its two custom
// scalars. Resolvers are attached separately (resolvers.js), so the schema
// alone also serves the document validator.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildSchema, Kind } from 'graphql';
import { instant } from './dates.js';

const SCHEMA_FILE = path.join(path.dirname(fileURLToPath(import.meta.url)), 'schema.graphql');

function longValue(value) {
  if (typeof value !== 'number' || !Number.isInteger(value)) {
    throw new TypeError(`Long cannot represent ${JSON.stringify(value)}: expected an integer JSON number`);
  }
  return value;
}

function dateTimeValue(value) {
  if (Number.isNaN(instant(value))) {
    throw new TypeError(`DateTime cannot represent ${JSON.stringify(value)}: expected ISO-8601 date-time text`);
  }
  return value;
}

export function createSchema() {
  const schema = buildSchema(fs.readFileSync(SCHEMA_FILE, 'utf8'));
  Object.assign(schema.getType('Long'), {
    serialize: longValue,
    parseValue: longValue,
    parseLiteral(node) {
      if (node.kind !== Kind.INT) throw new TypeError('Long literals must be integers');
      return Number(node.value);
    },
  });
  Object.assign(schema.getType('DateTime'), {
    serialize: dateTimeValue,
    parseValue: dateTimeValue,
    parseLiteral(node) {
      if (node.kind !== Kind.STRING) throw new TypeError('DateTime literals must be strings');
      return dateTimeValue(node.value);
    },
  });
  return schema;
}
