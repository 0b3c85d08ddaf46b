// The platform services the page can call, and the shell's own application-information service.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "../service.h"

namespace korvanta::shell {

std::unique_ptr<Service> make_opener_service();     // "opener": open_url; link takeover page script
std::unique_ptr<Service> make_updater_service();    // "updater": check, download_and_install
std::unique_ptr<Service> make_process_service();    // "process": exit, restart
std::unique_ptr<Service> make_clipboard_service();  // "clipboard-manager": no command passes the grant
std::unique_ptr<Service> make_dialog_service();     // "dialog": open, save, message; alert page script
std::unique_ptr<Service> make_fs_service();         // "fs": exists, mkdir, read_text_file, write_text_file
std::unique_ptr<Service> make_app_service();        // "app": name, version (a core service of the shell)

// Reads a file's bytes as UTF-8 text: a leading byte-order mark is dropped and every invalid sequence
// becomes U+FFFD, so the result is always valid UTF-8.
std::string decode_utf8_lossy(std::string_view bytes);

// The canonical form of an address the opener may open: scheme lower-cased; nullopt when it holds
// blanks or control characters or has no scheme.
std::optional<std::string> normalize_url(std::string_view url);

}  // namespace korvanta::shell
