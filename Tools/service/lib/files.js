// Bodies of the documents and avatar images the stand-in serves. They are
// made on the fly from the record they stand for, so no binary sample file
// lives in the repository.

import zlib from 'node:zlib';

/**
 * The file types the service accepts for upload, grouped as its help page
 * lists them: each extension (lower case, as it must be written) with the
 * media type that a document of that type carries as its "fileType", and
 * what a person calls such a file.
 */
export const DOCUMENT_TYPES = [
  {
    group: 'PDF and fixed-layout documents',
    types: {
      pdf: ['application/pdf', 'PDF document'],
      xps: ['application/vnd.ms-xpsdocument', 'XPS document'],
    },
  },
  {
    group: 'Text and word-processing documents',
    types: {
      doc: ['application/msword', 'Word 97–2003 document'],
      docx: ['application/vnd.openxmlformats-officedocument.wordprocessingml.document', 'Word document'],
      rtf: ['application/rtf', 'Rich Text document'],
      txt: ['text/plain', 'Plain text'],
      xml: ['application/xml', 'XML document'],
      odt: ['application/vnd.oasis.opendocument.text', 'OpenDocument text'],
      ott: ['application/vnd.oasis.opendocument.text-template', 'OpenDocument text template'],
      odf: ['application/vnd.oasis.opendocument.formula', 'OpenDocument formula'],
      sxw: ['application/vnd.sun.xml.writer', 'OpenOffice.org 1 text'],
      stw: ['application/vnd.sun.xml.writer.template', 'OpenOffice.org 1 text template'],
      sxg: ['application/vnd.sun.xml.writer.global', 'OpenOffice.org 1 master document'],
      stm: ['text/html', 'Web page with server-side includes'],
      wpd: ['application/vnd.wordperfect', 'WordPerfect document'],
      wpf: ['application/vnd.wordperfect', 'WordPerfect form'],
      wri: ['application/x-mswrite', 'Windows Write document'],
      ws: ['application/x-wordstar', 'WordStar document'],
      sam: ['application/vnd.lotus-wordpro', 'Ami Pro document'],
    },
  },
  {
    group: 'Spreadsheets',
    types: {
      xls: ['application/vnd.ms-excel', 'Excel 97–2003 workbook'],
      xlsx: ['application/vnd.openxmlformats-officedocument.spreadsheetml.sheet', 'Excel workbook'],
      csv: ['text/csv', 'Comma-separated values'],
      ods: ['application/vnd.oasis.opendocument.spreadsheet', 'OpenDocument spreadsheet'],
      ots: ['application/vnd.oasis.opendocument.spreadsheet-template', 'OpenDocument spreadsheet template'],
      sxc: ['application/vnd.sun.xml.calc', 'OpenOffice.org 1 spreadsheet'],
      stc: ['application/vnd.sun.xml.calc.template', 'OpenOffice.org 1 spreadsheet template'],
      wks: ['application/vnd.ms-works', 'Works or Lotus 1-2-3 spreadsheet'],
    },
  },
  {
    group: 'Presentations and drawings',
    types: {
      ppt: ['application/vnd.ms-powerpoint', 'PowerPoint 97–2003 presentation'],
      pptx: ['application/vnd.openxmlformats-officedocument.presentationml.presentation', 'PowerPoint presentation'],
      odp: ['application/vnd.oasis.opendocument.presentation', 'OpenDocument presentation'],
      otp: ['application/vnd.oasis.opendocument.presentation-template', 'OpenDocument presentation template'],
      sxi: ['application/vnd.sun.xml.impress', 'OpenOffice.org 1 presentation'],
      sti: ['application/vnd.sun.xml.impress.template', 'OpenOffice.org 1 presentation template'],
      odg: ['application/vnd.oasis.opendocument.graphics', 'OpenDocument drawing'],
      otg: ['application/vnd.oasis.opendocument.graphics-template', 'OpenDocument drawing template'],
      sxd: ['application/vnd.sun.xml.draw', 'OpenOffice.org 1 drawing'],
    },
  },
  {
    group: 'Images',
    types: {
      jpg: ['image/jpeg', 'JPEG image'],
      png: ['image/png', 'PNG image'],
      gif: ['image/gif', 'GIF image'],
    },
  },
  {
    group: 'E-mail messages',
    types: {
      eml: ['message/rfc822', 'E-mail message'],
      msg: ['application/vnd.ms-outlook', 'Outlook message'],
      mbx: ['application/mbox', 'Mailbox'],
    },
  },
  { group: 'Archives', types: { zip: ['application/zip', 'ZIP archive'] } },
];

/** The largest file the service accepts for upload: 25 MB of 1,048,576 bytes. */
export const UPLOAD_LIMIT_BYTES = 25 * 1024 * 1024;

const MEDIA_TYPES = Object.fromEntries(DOCUMENT_TYPES.flatMap(({ types }) => Object.entries(types).map(([name, [type]]) => [name, type])));

/** The extension of a file name after its last dot, in lower case; "" when it has none. */
export function extension(fileName) {
  const dot = fileName.lastIndexOf('.');
  return dot < 0 ? '' : fileName.slice(dot + 1).toLowerCase();
}

/** The media type of a document by its file name, "application/octet-stream" for an unknown extension. */
export function mediaType(fileName) {
  return MEDIA_TYPES[extension(fileName)] ?? 'application/octet-stream';
}

/** The Content-Type of a download: the media type, with the character set of a text. */
export function contentType(fileName) {
  const type = mediaType(fileName);
  return type.startsWith('text/') ? `${type}; charset=utf-8` : type;
}

/** A one-page PDF showing the given lines of text. */
function pdfDocument(lines) {
  const escape = (text) => text.replace(/[\\()]/g, (c) => `\\${c}`).replace(/[^\x20-\x7e]/g, '?');
  const stream = ['BT', '/F1 14 Tf', '72 760 Td', '18 TL', ...lines.map((line) => `(${escape(line)}) '`), 'ET'].join('\n');
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>',
    `<< /Length ${Buffer.byteLength(stream, 'latin1')} >>\nstream\n${stream}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  let body = '%PDF-1.4\n';
  const offsets = [];
  objects.forEach((object, index) => {
    offsets.push(Buffer.byteLength(body, 'latin1'));
    body += `${index + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = Buffer.byteLength(body, 'latin1');
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  body += offsets.map((offset) => `${String(offset).padStart(10, '0')} 00000 n \n`).join('');
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body, 'latin1');
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function pngChunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const typed = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typed));
  return Buffer.concat([length, typed, crc]);
}

/** A square avatar PNG whose colours are derived from the seed text. */
export function avatarImage(seed, size = 64) {
  const hash = crc32(Buffer.from(seed));
  const background = [hash & 0xff, (hash >>> 8) & 0xff, (hash >>> 16) & 0xff].map((v) => 64 + (v % 160));
  const foreground = background.map((v) => 255 - v);
  const rows = [];
  for (let y = 0; y < size; y++) {
    const row = Buffer.alloc(1 + size * 3);
    for (let x = 0; x < size; x++) {
      const dx = x - size / 2;
      const dy = y - size / 2;
      const colour = dx * dx + dy * dy < (size * size) / 9 ? foreground : background;
      row.set(colour, 1 + x * 3);
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk('IHDR', header),
    pngChunk('IDAT', zlib.deflateSync(Buffer.concat(rows))),
    pngChunk('IEND', Buffer.alloc(0)),
  ]);
}

/** The body of an attachment in its own format, or as a PDF rendering. */
export function documentBody(attachment, asPdf) {
  const lines = [attachment.fileName, `Category: ${attachment.category}`, `Document ${attachment.id}, a sample from the stand-in service.`];
  if (asPdf) return { type: 'application/pdf', body: pdfDocument(lines) };
  const type = contentType(attachment.fileName);
  switch (extension(attachment.fileName)) {
    case 'pdf':
      return { type, body: pdfDocument(lines) };
    case 'png':
      return { type, body: avatarImage(attachment.fileName, 256) };
    case 'rtf':
      return { type, body: Buffer.from(`{\\rtf1\\ansi ${lines.join('\\par ')}}`) };
    default:
      return { type, body: Buffer.from(`${lines.join('\n')}\n`) };
  }
}
