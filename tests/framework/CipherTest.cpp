/*
 * Holds the game's encryption against the openssl command line, so the tests need a shell and that
 * program. They also pin down that a foreign or badly sized key raises an error instead of giving
 * back garbage.
 */
#include <cstdio>

#include "framework/AesOperation.h"
#include "framework/extras/KXUtilSystem.h"
#include "platform/core/Assets.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using namespace AesOperation;
using CipherTest = EngineTest;

/// What the openssl program makes of the text. Neither text nor key may hold a single quote.
std::string FromOpenSsl(const std::string& mode, const std::string& key, const std::string& text) {
    std::string hexKey;
    // As unsigned char, a byte above 7f still gives two digits. A key of 24 bytes becomes 48
    // digits and selects aes-192.
    for (const unsigned char byte : key) hexKey += fmt::format("{:02x}", byte);
    const std::string vector = mode == "cbc" ? "-iv " + std::string(32, '0') : "";
    // Here printf adds no newline, which would be encrypted too, and -A keeps the base64 on one
    // line.
    const std::string command = fmt::format("printf %s '{}' | openssl enc -aes-{}-{} -a -A -K {} {}", text,
                                            key.size() * 8, mode, hexKey, vector);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string output;
    // An int can tell EOF from a byte of ff.
    for (int letter; (letter = std::fgetc(pipe.get())) != EOF && letter != '\n';) output += letter;
    return output;
}

TEST_F(CipherTest, ItsOutputIsOpenSsls) {
    const std::string builtIn = Assets::Config().At("builtInCipherKey").Text();
    // The built-in key must come first, because it is tested without a call of SetKey.
    for (const std::string& key : {builtIn, std::string(24, 'k'), std::string(32, 'K')}) {
        if (key != builtIn) SetKey(key);
        EXPECT_EQ(IsKeyBuiltIn(), key == builtIn);
        // Sixteen bytes fill a block exactly, so padding adds a whole second one.
        for (const std::string& text :
             std::vector<std::string>{"", "-1", "sixteen bytes ok", "화살", std::string(100, 'x')}) {
            EXPECT_EQ(EncryptString(text), FromOpenSsl("cbc", key, text));
            EXPECT_EQ(DecryptString(EncryptString(text)), text);
        }
    }
    EXPECT_EQ(KXUtil::Encrypt("화살", builtIn), FromOpenSsl("ecb", builtIn, "화살"));
}

TEST_F(CipherTest, AnotherKeyOrOneOfTheWrongLengthIsAnError) {
    const std::string secret = EncryptString("1100");
    SetKey("0123456789abcdef");
    EXPECT_ANY_THROW(DecryptString(secret));
    // SetKey accepts five bytes here; the error comes only on use.
    SetKey("short");
    EXPECT_ANY_THROW(EncryptString("1"));
}

}  // namespace
}  // namespace ql
