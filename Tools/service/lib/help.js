// The service's help pages: static HTML that needs no sign-in. The page on
// valid document types lists what an upload may be, from the same table of
// types that gives the documents their media types.

import { DOCUMENT_TYPES, UPLOAD_LIMIT_BYTES } from './files.js';

const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

function documentTypesPage() {
  const megabytes = UPLOAD_LIMIT_BYTES / (1024 * 1024);
  const groups = DOCUMENT_TYPES.map(({ group, types }) => {
    const rows = Object.entries(types)
      .map(([extension, [mediaType, name]]) => `<tr><td><code>.${extension}</code></td><td>${escape(name)}</td><td class="type">${escape(mediaType)}</td></tr>`)
      .join('\n          ');
    return `
      <h3>${escape(group)}</h3>
      <table>
        <thead><tr><th>Extension</th><th>File</th><th class="type">Media type</th></tr></thead>
        <tbody>
          ${rows}
        </tbody>
      </table>`;
  }).join('\n');
  return `<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>Valid document types · Vellomar Help Centre</title>
  <style>
    body { font-family: system-ui, sans-serif; line-height: 1.5; margin: 0 auto; max-width: 46rem; padding: 1rem; color: #1c2430; }
    h1 { font-size: 1.6rem; margin-bottom: 0.25rem; }
    h3 { margin: 1.5rem 0 0.5rem; font-size: 1.05rem; }
    table { border-collapse: collapse; width: 100%; }
    th, td { text-align: left; padding: 0.3rem 0.5rem; border-bottom: 1px solid #d9dee5; vertical-align: top; }
    th { font-weight: 600; }
    .type { color: #5b6573; font-size: 0.85rem; word-break: break-all; }
    .note { background: #f1f4f8; border-radius: 8px; padding: 0.75rem 1rem; }
    @media (max-width: 30rem) { .type { display: none; } }
  </style>
</head>
<body>
  <p class="type">Vellomar Help Centre › Records › Documents</p>
  <h1>Valid document types</h1>
  <section id="uploading-documents">
    <h2>Uploading documents</h2>
    <p>You can add a document to a candidate, contact, company or job record. Each file can be up to
      <strong>${megabytes} MB</strong> (${UPLOAD_LIMIT_BYTES.toLocaleString('en-GB')} bytes) and must be of one of the types below:
      documents, spreadsheets, presentations, images and PDFs, e-mail messages and ZIP archives.</p>
    <p class="note">The type is told by the file name's extension, which must be written as listed, in lower case:
      <code>report.pdf</code> is accepted, <code>REPORT.PDF</code> is not. Other extensions, such as
      <code>.jpeg</code>, <code>.heic</code> or <code>.tar.gz</code>, and names without an extension are not accepted;
      rename or convert such a file first.</p>
    ${groups}
  </section>
</body>
</html>
`;
}

const PAGES = new Map([['/help/document-types', Buffer.from(documentTypesPage())]]);

/** The HTML of the help page at a path, or null when there is none. */
export function helpPage(pathname) {
  return PAGES.get(pathname) ?? null;
}
