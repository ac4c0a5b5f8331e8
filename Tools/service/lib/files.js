// Bodies of the documents and avatar images the stand-in serves. They are
// made on the fly from the record they stand for, so no binary sample file
// lives in the repository.

import zlib from 'node:zlib';

const CONTENT_TYPES = {
  pdf: 'application/pdf',
  txt: 'text/plain; charset=utf-8',
  rtf: 'application/rtf',
  png: 'image/png',
};

export function contentType(fileType) {
  return CONTENT_TYPES[fileType] ?? 'application/octet-stream';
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
  if (asPdf || attachment.fileType === 'pdf') return { type: contentType('pdf'), body: pdfDocument(lines) };
  switch (attachment.fileType) {
    case 'png':
      return { type: contentType('png'), body: avatarImage(attachment.fileName, 256) };
    case 'rtf':
      return { type: contentType('rtf'), body: Buffer.from(`{\\rtf1\\ansi ${lines.join('\\par ')}}`) };
    default:
      return { type: contentType(attachment.fileType), body: Buffer.from(`${lines.join('\n')}\n`) };
  }
}
