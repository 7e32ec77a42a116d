#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ql {

/// AES with PKCS#7 padding under one key. Setting one up costs more than using it, so keep it.
/// A key that isn't 16, 24 or 32 bytes long throws, and so does a cipher text that doesn't decrypt.
class Cipher {
public:
    using Vector = std::array<uint8_t, 16>;

    /// CBC mode; every message starts from `vector`.
    Cipher(std::string_view key, const Vector& vector);
    /// ECB mode.
    explicit Cipher(std::string_view key);
    ~Cipher();

    std::string Encrypt(std::string_view bytes);
    std::string Decrypt(std::string_view bytes);

private:
    class Direction;

    std::unique_ptr<Direction> encryption_;
    std::unique_ptr<Direction> decryption_;
};

std::string ToBase64(std::string_view bytes);
/// Throws on a text that isn't Base64.
std::string FromBase64(std::string_view text);
/// Unpredictable bytes from the system, for keys.
std::string SecureRandomBytes(int count);

}  // namespace ql
