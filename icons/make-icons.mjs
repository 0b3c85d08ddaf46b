// Draws the application icon (a rounded square with a bracket-and-caret mark) and writes the icon files
// the configuration lists. Run with node from this folder; the outputs are committed.
import { writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (buf) => {
  let c = 0xffffffff;
  for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
const chunk = (type, data) => {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
};

function segmentDistance(px, py, ax, ay, bx, by) {
  const dx = bx - ax;
  const dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Coverage of the shape at a point in unit coordinates: [0] background square, [1] the mark.
function sample(x, y) {
  const r = 0.22;
  const inset = 0.04;
  const cx = Math.min(Math.max(x, inset + r), 1 - inset - r);
  const cy = Math.min(Math.max(y, inset + r), 1 - inset - r);
  const inSquare = Math.hypot(x - cx, y - cy) <= r;
  const w = 0.055;
  const strokes = [
    [0.3, 0.26, 0.3, 0.74],
    [0.3, 0.5, 0.62, 0.26],
    [0.3, 0.5, 0.62, 0.74],
    [0.7, 0.62, 0.7, 0.74],
  ];
  const inMark = strokes.some(([ax, ay, bx, by]) => segmentDistance(x, y, ax, ay, bx, by) <= w);
  return [inSquare, inSquare && inMark];
}

function render(size) {
  const rows = [];
  const n = 4;
  for (let py = 0; py < size; py++) {
    const row = Buffer.alloc(1 + size * 4);
    for (let px = 0; px < size; px++) {
      let square = 0;
      let mark = 0;
      for (let sy = 0; sy < n; sy++)
        for (let sx = 0; sx < n; sx++) {
          const [s, m] = sample((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size);
          square += s;
          mark += m;
        }
      square /= n * n;
      mark /= n * n;
      const t = py / size;
      const bg = [Math.round(28 + 20 * t), Math.round(58 + 40 * t), Math.round(110 + 90 * t)];
      const fg = [246, 241, 230];
      const a = mark / Math.max(square, 1e-9);
      const o = 1 + px * 4;
      for (let c = 0; c < 3; c++) row[o + c] = Math.round(bg[c] * (1 - a) + fg[c] * a);
      row[o + 3] = Math.round(255 * square);
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bit depth
  header[9] = 6; // RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(Buffer.concat(rows), { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const png = Object.fromEntries([16, 24, 32, 48, 64, 128, 256, 512].map((s) => [s, render(s)]));
writeFileSync("32x32.png", png[32]);
writeFileSync("128x128.png", png[128]);
writeFileSync("128x128@2x.png", png[256]);

// Windows icon: PNG images in an ICO container, the six sizes of the program's icon group.
const icoSizes = [16, 24, 32, 48, 64, 256];
const icoHeader = Buffer.alloc(6 + 16 * icoSizes.length);
icoHeader.writeUInt16LE(1, 2);
icoHeader.writeUInt16LE(icoSizes.length, 4);
let offset = icoHeader.length;
icoSizes.forEach((s, i) => {
  const e = 6 + 16 * i;
  icoHeader[e] = s === 256 ? 0 : s;
  icoHeader[e + 1] = s === 256 ? 0 : s;
  icoHeader.writeUInt16LE(1, e + 4);
  icoHeader.writeUInt16LE(32, e + 6);
  icoHeader.writeUInt32LE(png[s].length, e + 8);
  icoHeader.writeUInt32LE(offset, e + 12);
  offset += png[s].length;
});
writeFileSync("icon.ico", Buffer.concat([icoHeader, ...icoSizes.map((s) => png[s])]));

// macOS icon: PNG entries in an ICNS container.
const icnsEntries = [
  ["icp4", 16],
  ["icp5", 32],
  ["ic07", 128],
  ["ic08", 256],
  ["ic09", 512],
].map(([type, s]) => {
  const h = Buffer.alloc(8);
  h.write(type, 0, "ascii");
  h.writeUInt32BE(8 + png[s].length, 4);
  return Buffer.concat([h, png[s]]);
});
const icnsBody = Buffer.concat(icnsEntries);
const icnsHeader = Buffer.alloc(8);
icnsHeader.write("icns", 0, "ascii");
icnsHeader.writeUInt32BE(8 + icnsBody.length, 4);
writeFileSync("icon.icns", Buffer.concat([icnsHeader, icnsBody]));
