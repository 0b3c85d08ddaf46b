// The two text forms of a compiled prompt and an order-keeping reader.
//
// JavaScript objects enumerate integer-like keys ("1", "42") first, whatever order they were written in.
// A record read from outside must still be written back in its own key order, so the reader remembers the
// order of every object it builds, and the writers follow that order. Code that copies a record member by
// member must carry the order along (see `replaceMember`).

const keyOrders = new WeakMap<object, readonly string[]>();

/** The keys of `value` in the order they were read (own keys added later follow, in enumeration order). */
export function keyOrderOf(value: object): string[] {
  const own = Object.keys(value);
  const recorded = keyOrders.get(value);
  if (recorded === undefined) return own;
  const seen = new Set<string>();
  const order: string[] = [];
  for (const key of recorded) {
    if (!seen.has(key) && Object.hasOwn(value, key)) {
      seen.add(key);
      order.push(key);
    }
  }
  for (const key of own) if (!seen.has(key)) order.push(key);
  return order;
}

/** Sets an own data member; a plain assignment of "__proto__" would replace the prototype instead. */
function defineMember(target: Record<string, unknown>, key: string, value: unknown): void {
  if (key === "__proto__") {
    Object.defineProperty(target, key, { value, writable: true, enumerable: true, configurable: true });
  } else {
    target[key] = value;
  }
}

/**
 * A copy of the open object `record` whose member `key` is `value`: in its old place when the record had
 * it, else at the end. Every other member keeps its value and its position.
 */
export function replaceMember<T extends object>(record: T, key: string, value: unknown): T {
  const order = keyOrderOf(record);
  if (!order.includes(key)) order.push(key);
  const copy: Record<string, unknown> = {};
  for (const name of order) {
    defineMember(copy, name, name === key ? value : (record as Record<string, unknown>)[name]);
  }
  keyOrders.set(copy, order);
  return copy as T;
}

const maxDepth = 2000;

class JsonReader {
  private pos = 0;
  constructor(private readonly text: string) {}

  read(): unknown {
    this.skipSpace();
    const value = this.value(0);
    this.skipSpace();
    if (this.pos < this.text.length) this.fail("unexpected text after the JSON value");
    return value;
  }

  private fail(what: string): never {
    throw new SyntaxError(`Invalid JSON at position ${this.pos}: ${what}`);
  }

  private skipSpace(): void {
    const text = this.text;
    while (this.pos < text.length) {
      const c = text.charCodeAt(this.pos);
      if (c === 0x20 || c === 0x0a || c === 0x0d || c === 0x09) this.pos += 1;
      else break;
    }
  }

  private value(depth: number): unknown {
    if (depth > maxDepth) this.fail("nested too deeply");
    const c = this.text.charAt(this.pos);
    switch (c) {
      case "{":
        return this.object(depth);
      case "[":
        return this.array(depth);
      case '"':
        return this.string();
      case "t":
        return this.literal("true", true);
      case "f":
        return this.literal("false", false);
      case "n":
        return this.literal("null", null);
      default:
        if (c === "-" || (c >= "0" && c <= "9")) return this.number();
        return this.fail(c === "" ? "unexpected end of text" : `unexpected character ${JSON.stringify(c)}`);
    }
  }

  private literal<T>(word: string, value: T): T {
    if (!this.text.startsWith(word, this.pos)) this.fail(`expected ${word}`);
    this.pos += word.length;
    return value;
  }

  private number(): number {
    const match = /-?(?:0|[1-9]\d*)(?:\.\d+)?(?:[eE][+-]?\d+)?/y;
    match.lastIndex = this.pos;
    const found = match.exec(this.text);
    if (found === null) this.fail("malformed number");
    this.pos += found[0].length;
    return Number(found[0]);
  }

  private string(): string {
    // Fast path: most texts have no escape; JSON.parse of the slice handles escapes exactly.
    const text = this.text;
    const start = this.pos;
    let i = start + 1;
    let escaped = false;
    for (;;) {
      if (i >= text.length) this.fail("unterminated text");
      const c = text.charCodeAt(i);
      if (c === 0x22) break;
      if (c === 0x5c) {
        escaped = true;
        i += 2;
        continue;
      }
      if (c < 0x20) {
        this.pos = i;
        this.fail("control character in text");
      }
      i += 1;
    }
    this.pos = i + 1;
    if (!escaped) return text.slice(start + 1, i);
    try {
      return JSON.parse(text.slice(start, i + 1)) as string;
    } catch {
      this.pos = start;
      return this.fail("malformed escape in text");
    }
  }

  private array(depth: number): unknown[] {
    this.pos += 1;
    const items: unknown[] = [];
    this.skipSpace();
    if (this.text.charAt(this.pos) === "]") {
      this.pos += 1;
      return items;
    }
    for (;;) {
      this.skipSpace();
      items.push(this.value(depth + 1));
      this.skipSpace();
      const c = this.text.charAt(this.pos);
      this.pos += 1;
      if (c === "]") return items;
      if (c !== ",") {
        this.pos -= 1;
        this.fail("expected , or ]");
      }
    }
  }

  private object(depth: number): Record<string, unknown> {
    this.pos += 1;
    const result: Record<string, unknown> = {};
    const order: string[] = [];
    this.skipSpace();
    if (this.text.charAt(this.pos) === "}") {
      this.pos += 1;
      keyOrders.set(result, order);
      return result;
    }
    for (;;) {
      this.skipSpace();
      if (this.text.charAt(this.pos) !== '"') this.fail("expected a member name");
      const key = this.string();
      this.skipSpace();
      if (this.text.charAt(this.pos) !== ":") this.fail("expected :");
      this.pos += 1;
      this.skipSpace();
      const value = this.value(depth + 1);
      // A repeated name keeps its first place and its last value, as JSON.parse does.
      if (!Object.hasOwn(result, key)) order.push(key);
      defineMember(result, key, value);
      this.skipSpace();
      const c = this.text.charAt(this.pos);
      this.pos += 1;
      if (c === "}") {
        keyOrders.set(result, order);
        return result;
      }
      if (c !== ",") {
        this.pos -= 1;
        this.fail("expected , or }");
      }
    }
  }
}

/**
 * Standard JSON reading that remembers every object's key order for the writers below. Throws a
 * SyntaxError for text that is not JSON; the caller reports it.
 */
export function parseJson(text: string): unknown {
  return new JsonReader(text).read();
}

/**
 * A finite number in the shortest decimal digits that read back as the same double, written out in
 * full: 1e-7 is "0.0000001" and 1e21 "1000000000000000000000", never an exponent form; -0 is "0".
 */
export function decimalNumberText(value: number): string {
  const text = String(value);
  const parts = /^(-?)(\d+)(?:\.(\d+))?e([+-]\d+)$/.exec(text);
  if (parts === null) return text;
  const [, sign, whole, fraction = "", exponentText] = parts;
  const digits = whole + fraction;
  const point = whole.length + Number(exponentText); // digits before the decimal point
  if (point <= 0) return `${sign}0.${"0".repeat(-point)}${digits}`;
  if (point >= digits.length) return `${sign}${digits}${"0".repeat(point - digits.length)}`;
  return `${sign}${digits.slice(0, point)}.${digits.slice(point)}`;
}

function writeScalar(value: unknown): string | undefined {
  switch (typeof value) {
    case "string":
      return JSON.stringify(value);
    case "number":
      return Number.isFinite(value) ? decimalNumberText(value) : "null";
    case "boolean":
      return value ? "true" : "false";
    case "bigint":
      return value.toString();
    default:
      return value === null ? "null" : undefined;
  }
}

function write(value: unknown, indent: string, step: string, depth: number): string | undefined {
  if (typeof value !== "object" || value === null) return writeScalar(value);
  if (depth > maxDepth) throw new RangeError("compiled prompt nested too deeply to write");
  const inner = indent + step;
  const open = step === "" ? "" : `\n${inner}`;
  const separator = step === "" ? "," : `,\n${inner}`;
  const close = step === "" ? "" : `\n${indent}`;
  if (Array.isArray(value)) {
    if (value.length === 0) return "[]";
    const parts = value.map((item) => write(item, inner, step, depth + 1) ?? "null");
    return `[${open}${parts.join(separator)}${close}]`;
  }
  const colon = step === "" ? ":" : ": ";
  const parts: string[] = [];
  for (const key of keyOrderOf(value)) {
    const text = write((value as Record<string, unknown>)[key], inner, step, depth + 1);
    if (text !== undefined) parts.push(`${JSON.stringify(key)}${colon}${text}`);
  }
  if (parts.length === 0) return "{}";
  return `{${open}${parts.join(separator)}${close}}`;
}

/** The storage form: no white space between tokens, keys in the record's own order. */
export function toCompactJson(value: unknown): string {
  return write(value, "", "", 0) ?? "null";
}

/** The export form: two-space indentation, one member or element per line, no final line break. */
export function toExportJson(value: unknown): string {
  return write(value, "", "  ", 0) ?? "null";
}
