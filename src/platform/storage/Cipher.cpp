/*
 * Encrypts and decrypts whole messages with AES through OpenSSL, and converts bytes to and from
 * Base64. A cipher sets up two contexts under one key, one for each direction, and both work
 * through the same `Run`. Each run changes its context, so one cipher can't serve two threads at
 * once.
 */
#include "platform/storage/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ql {
namespace {

constexpr size_t kBlock = 16;

const uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

uint8_t* Bytes(std::string& text) {
    return reinterpret_cast<uint8_t*>(text.data());
}

const EVP_CIPHER* Algorithm(size_t keyBytes, bool chained) {
    switch (keyBytes) {
        case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default: throw std::invalid_argument("an AES key is 16, 24 or 32 bytes long");
    }
}

}  // namespace

/// One keyed OpenSSL context, which either encrypts or decrypts.
class Cipher::Direction {
public:
    Direction(std::string_view key, std::optional<Vector> vector, bool encrypts) : vector_(vector) {
        const EVP_CIPHER* algorithm = Algorithm(key.size(), vector.has_value());
        if (!context_ || !EVP_CipherInit_ex(context_.get(), algorithm, nullptr, Bytes(key), nullptr, encrypts)) {
            throw std::runtime_error("AES is not available");
        }
    }

    std::string Run(std::string_view input) {
        constexpr int kSameDirection = -1;
        // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input encrypt to
        // 32, and 5 to 16.
        std::string output(input.size() + kBlock, '\0');
        int body = 0;
        int tail = 0;
        EVP_CIPHER_CTX* context = context_.get();
        // Null for the algorithm and key keeps those already set; the call only rewinds the
        // context to the vector, also after a message that failed halfway.
        if (!EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, vector_ ? vector_->data() : nullptr,
                               kSameDirection) ||
            !EVP_CipherUpdate(context, Bytes(output), &body, Bytes(input), input.size()) ||
            !EVP_CipherFinal_ex(context, Bytes(output) + body, &tail)) {
            throw std::runtime_error("the cipher text is damaged, or was made under another key");
        }
        output.resize(body + tail);
        return output;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free};
    std::optional<Vector> vector_;
};

Cipher::Cipher(std::string_view key, const Vector& vector)
    : encryption_(std::make_unique<Direction>(key, vector, true)),
      decryption_(std::make_unique<Direction>(key, vector, false)) {}

Cipher::Cipher(std::string_view key)
    : encryption_(std::make_unique<Direction>(key, std::nullopt, true)),
      decryption_(std::make_unique<Direction>(key, std::nullopt, false)) {}

Cipher::~Cipher() = default;

std::string Cipher::Encrypt(std::string_view bytes) {
    return encryption_->Run(bytes);
}

std::string Cipher::Decrypt(std::string_view bytes) {
    return decryption_->Run(bytes);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every 3 bytes begun, and one for the NUL that OpenSSL appends: 4 bytes
    // take 9, cut back to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    // OpenSSL decodes each `=` as zero bits and counts it in the length, so the padding is cut off
    // below: `QUI=` decodes to 3 bytes, of which 2 stay.
    const int padding = text.size() - std::min(text.find('='), text.size());
    const int length = text.size() % 4 ? -1 : EVP_DecodeBlock(Bytes(bytes), Bytes(text), text.size());
    // A failed decode gives -1, which is below any padding, so this one test catches it too.
    if (padding > 2 || length < padding) throw std::invalid_argument("the text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

std::string SecureRandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), count) != 1) throw std::runtime_error("the system has no random bytes to give");
    return bytes;
}

}  // namespace ql
