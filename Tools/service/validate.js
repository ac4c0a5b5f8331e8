#!/usr/bin/env node
// Validates GraphQL operation documents against the stand-in's schema.
//
//   node validate.js <file or folder>...
//
// A .graphql/.gql file is one document (it may hold several operations); a
// .json file is an array of documents, each a string or an object with a
// "query" member; a folder stands for the .graphql, .gql and .json files in
// it. Prints one line per document or error and exits with 1 when any
// document is invalid, 2 on a usage or reading error.

import fs from 'node:fs';
import path from 'node:path';
import { parse, validate } from 'graphql';
import { createSchema } from './lib/schema.js';

const DOCUMENT_EXTENSIONS = new Set(['.graphql', '.gql', '.json']);

function documentsOf(file) {
  const text = fs.readFileSync(file, 'utf8');
  if (path.extname(file) !== '.json') return [{ name: file, text }];
  const entries = JSON.parse(text);
  if (!Array.isArray(entries)) throw new Error(`${file}: expected a JSON array of documents`);
  return entries.map((entry, index) => {
    const documentText = typeof entry === 'string' ? entry : entry?.query;
    if (typeof documentText !== 'string') throw new Error(`${file}[${index}]: expected a string or an object with "query"`);
    return { name: `${file}[${index}]${entry?.operationName ? ` (${entry.operationName})` : ''}`, text: documentText };
  });
}

function filesOf(argument) {
  if (!fs.statSync(argument).isDirectory()) return [argument];
  return fs
    .readdirSync(argument)
    .filter((name) => DOCUMENT_EXTENSIONS.has(path.extname(name)))
    .sort()
    .map((name) => path.join(argument, name));
}

/** The errors of one document against the schema: [] when it is valid. */
function documentErrors(schema, text) {
  try {
    return validate(schema, parse(text));
  } catch (syntaxError) {
    return [syntaxError];
  }
}

function main(argv) {
  if (argv.length === 0 || argv.includes('-h') || argv.includes('--help')) {
    console.error('Usage: node validate.js <file or folder>...');
    return 2;
  }
  const schema = createSchema();
  let documents;
  try {
    documents = argv.flatMap(filesOf).flatMap(documentsOf);
  } catch (error) {
    console.error(error.message);
    return 2;
  }
  let invalid = 0;
  for (const { name, text } of documents) {
    const errors = documentErrors(schema, text);
    if (errors.length === 0) {
      console.log(`${name}: valid`);
      continue;
    }
    invalid += 1;
    for (const error of errors) {
      const where = error.locations?.[0];
      console.error(`${name}${where ? `:${where.line}:${where.column}` : ''}: ${error.message}`);
    }
  }
  console.log(`${documents.length - invalid} of ${documents.length} documents valid`);
  return invalid ? 1 : 0;
}

process.exitCode = main(process.argv.slice(2));
