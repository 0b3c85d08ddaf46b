/*
 * Turns SQLite failures into error texts and Status values, and reads query rows into fields
 * without converting types. Statement owns one prepared handle: prepare compiles it, the bind
 * overloads attach parameters, and step or run advance it. execute chains prepare and run for SQL
 * without parameters. RowReader reads the current row's columns and stops at its first failure,
 * keeping that status until take_status. It checks every text with check_utf8 and copies it into a
 * TextArena, whose blocks come from the shared pool that row_memory returns.
 */
#include "sqlite_helpers.h"

#include <cstring>

namespace korvanta::store {
namespace {

const char* storage_class_name(int storage_class) {
  switch (storage_class) {
    case SQLITE_INTEGER:
      return "Integer";
    case SQLITE_FLOAT:
      return "Real";
    case SQLITE_TEXT:
      return "Text";
    case SQLITE_BLOB:
      return "Blob";
    default:
      return "Null";
  }
}

// A UTF-8 continuation byte has 10 as its top two bits: 0xA9 & 0xC0 is 0x80, while 0x41 & 0xC0 is
// 0x40.
bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string error_to_text(sqlite3* connection) {
  return sqlite3_errmsg(connection);
}

std::string error_cause(sqlite3* connection, std::string_view message) {
  // The primary result code sits in the extended code's low byte, so an extended 1544 is shown as
  // "sqlite error 8 (extended 1544)".
  const int extended = sqlite3_extended_errcode(connection);
  std::string cause =
      "sqlite error " + std::to_string(extended & 0xFF) + " (extended " + std::to_string(extended) + "): ";
  cause.append(message);
  return cause;
}

std::string error_cause(sqlite3* connection) {
  if (connection == nullptr) return "out of memory";
  return error_cause(connection, sqlite3_errmsg(connection));
}

std::string write_refusal_cause(sqlite3* connection, std::string_view message) {
  std::string cause;
  // The directory case is told apart by its extended code. Otherwise sqlite3_db_readonly answering
  // 1 for the main database marks the file itself, and when neither holds the prefix stays empty.
  if (sqlite3_extended_errcode(connection) == SQLITE_READONLY_DIRECTORY) {
    cause = "its folder is read-only: ";
  } else if (sqlite3_db_readonly(connection, "main") == 1) {
    cause = "the file is read-only: ";
  }
  return cause.append(error_cause(connection, message));
}

Status check_utf8(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  // Both lambdas capture i by reference, and i advances only after a whole sequence is accepted,
  // so every error names the index of the sequence's lead byte.
  auto invalid = [&](int length) {
    return Status::corruption("invalid utf-8 sequence of " + std::to_string(length) + " bytes from index " +
                              std::to_string(i));
  };
  auto incomplete = [&] {
    return Status::corruption("incomplete utf-8 byte sequence from index " + std::to_string(i));
  };
  while (i < size) {
    // Plain ASCII goes eight bytes at a time.
    if (i + 8 <= size) {
      std::uint64_t word;
      // memcpy loads eight bytes without an unaligned read. When no byte has its top bit set, all
      // eight are ASCII and are skipped together.
      std::memcpy(&word, data + i, 8);
      if ((word & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char first = data[i];
    if (first < 0x80) {
      ++i;
      continue;
    }
    int width = 0;
    // Lead bytes 0x80–0xC1 and 0xF5–0xFF keep width 0. Continuation bytes cannot start a sequence,
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above would encode past
    // U+10FFFF.
    if (first >= 0xC2 && first <= 0xDF)
      width = 2;
    else if (first >= 0xE0 && first <= 0xEF)
      width = 3;
    else if (first >= 0xF0 && first <= 0xF4)
      width = 4;
    if (width == 0) return invalid(1);
    if (i + 1 >= size) return incomplete();
    const unsigned char second = data[i + 1];
    bool second_ok = is_continuation(second);
    // The narrower second-byte ranges reject the remaining invalid forms: overlong encodings after
    // 0xE0 and 0xF0, UTF-16 surrogates after 0xED, and code points above U+10FFFF after 0xF4.
    if (width == 3) {
      if (first == 0xE0)
        second_ok = second >= 0xA0 && second <= 0xBF;
      else if (first == 0xED)
        second_ok = second >= 0x80 && second <= 0x9F;
    } else if (width == 4) {
      if (first == 0xF0)
        second_ok = second >= 0x90 && second <= 0xBF;
      else if (first == 0xF4)
        second_ok = second >= 0x80 && second <= 0x8F;
    }
    if (!second_ok) return invalid(1);
    // The reported length is the number of bytes that were valid before the bad one. For example,
    // E2 82 41 fails at k = 2 and is reported as a sequence of 2 bytes.
    for (int k = 2; k < width; ++k) {
      if (i + k >= size) return incomplete();
      if (!is_continuation(data[i + k])) return invalid(k);
    }
    i += static_cast<std::size_t>(width);
  }
  return {};
}

Result<Statement> Statement::prepare(sqlite3* connection, std::string_view sql) {
  sqlite3_stmt* handle = nullptr;
  // Passing the length lets sql be an unterminated view. With a null tail pointer, only the first
  // statement in sql is compiled.
  if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) != SQLITE_OK) {
    sqlite3_finalize(handle);
    return Status::io_error(error_to_text(connection));
  }
  return Statement(connection, handle);
}

Status Statement::bind(int index, std::string_view text) {
  // SQLite takes a length in an int; longer texts are refused with the library's own "too big" error.
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
    return Status::io_error("string or blob too big");
  }
  // SQLITE_STATIC tells SQLite not to copy the bytes, which is why a bound text must outlive the
  // stepping.
  if (sqlite3_bind_text(handle_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK) {
    return Status::io_error(error_to_text(connection_));
  }
  return {};
}

Status Statement::bind(int index, bool flag) {
  if (sqlite3_bind_int64(handle_, index, flag ? 1 : 0) != SQLITE_OK)
    return Status::io_error(error_to_text(connection_));
  return {};
}

Status Statement::bind(int index, const std::optional<std::string>& text) {
  if (text) return bind(index, std::string_view(*text));
  if (sqlite3_bind_null(handle_, index) != SQLITE_OK) return Status::io_error(error_to_text(connection_));
  return {};
}

Result<bool> Statement::step() {
  switch (sqlite3_step(handle_)) {
    case SQLITE_ROW:
      return true;
    case SQLITE_DONE:
      return false;
    default:
      return Status::io_error(error_to_text(connection_));
  }
}

Status Statement::run() {
  for (;;) {
    Result<bool> row = step();
    if (!row.ok()) return std::move(row).status();
    if (!row.value()) return {};
  }
}

bool RowReader::expect_class(int column, int storage_class) {
  if (!status_.ok()) return false;
  const int found = sqlite3_column_type(statement_, column);
  if (found == storage_class) return true;
  const char* name = sqlite3_column_name(statement_, column);
  status_ = Status::corruption(std::string("Invalid column type ") + storage_class_name(found) +
                               " at index: " + std::to_string(column) + ", name: " + (name ? name : ""));
  return false;
}

std::pmr::memory_resource* row_memory() {
  // Blocks up to an arena block's size are pooled; larger ones go straight to the system. Never destroyed,
  // so rows still alive during the process's exit remain valid.
  static auto* const pool = new std::pmr::synchronized_pool_resource(
      std::pmr::pool_options{.max_blocks_per_chunk = 64, .largest_required_pool_block = 64 * 1024});
  return pool;
}

TextArena::~TextArena() {
  for (const Block& block : blocks_) row_memory()->deallocate(block.bytes, block.size, 1);
}

std::string_view TextArena::keep(std::string_view text) {
  if (text.empty()) return std::string_view("", 0);
  if (text.size() > left_) {
    // Long texts get a block of their own, so the current block's rest is not wasted.
    const std::size_t size = text.size() > kBlockSize / 4 ? text.size() : kBlockSize;
    // Reserving before allocating means that if growing the vector throws, nothing is held yet, so
    // no block can be lost between allocate and push_back.
    blocks_.reserve(blocks_.size() + 1);
    char* bytes = static_cast<char*>(row_memory()->allocate(size, 1));
    blocks_.push_back({bytes, size});
    // Only a full-sized block becomes the current one. A block sized to one text is filled
    // exactly, and cursor_ and left_ keep pointing into the older block.
    if (size != kBlockSize) {
      std::memcpy(bytes, text.data(), text.size());
      return {bytes, text.size()};
    }
    cursor_ = bytes;
    left_ = size;
  }
  std::memcpy(cursor_, text.data(), text.size());
  std::string_view kept(cursor_, text.size());
  cursor_ += text.size();
  left_ -= text.size();
  return kept;
}

void RowReader::text(int column, std::string_view& out) {
  if (!expect_class(column, SQLITE_TEXT)) return;
  // The pointer is fetched before the byte count, the order SQLite documents for reading a text's
  // length. A null pointer reads as empty.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
  std::string_view value(bytes ? bytes : "", size);
  if (Status fault = check_utf8(value); !fault.ok()) {
    status_ = Status::corruption("Conversion error from type Text at index: " + std::to_string(column) + ", " +
                                 fault.message());
    return;
  }
  // The bytes SQLite hands out last only until the next step, so they are copied into the arena,
  // whose views live as long as the arena.
  out = texts_.keep(value);
}

void RowReader::optional_text(int column, std::optional<std::string_view>& out) {
  if (!status_.ok()) return;
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) {
    out.reset();
    return;
  }
  // emplace engages out with an empty view for text to fill. If text fails, out stays engaged and
  // empty.
  text(column, out.emplace());
}

void RowReader::flag(int column, bool& out) {
  if (!expect_class(column, SQLITE_INTEGER)) return;
  out = sqlite3_column_int64(statement_, column) != 0;
}

void RowReader::integer(int column, std::int64_t& out) {
  if (!expect_class(column, SQLITE_INTEGER)) return;
  out = sqlite3_column_int64(statement_, column);
}

Status execute(sqlite3* connection, std::string_view sql) {
  Result<Statement> statement = Statement::prepare(connection, sql);
  if (!statement.ok()) return std::move(statement).status();
  return statement.value().run();
}

}  // namespace korvanta::store
