// Ed25519 through libsodium.
#include "platform/Signing.h"

#include <sodium.h>

#include <cstdlib>

namespace ehoardy::platform {

namespace {

// libsodium wants its start-up once before any other call; it only fails when the system
// has no randomness to give, and no key can be made or trusted then.
void startSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) std::abort();
}

// The 64-byte secret key libsodium signs with, made from the seed each time and wiped after.
struct SecretKey {
    std::array<uint8_t, crypto_sign_SECRETKEYBYTES> bytes{};
    PublicSigningKey publicKey{};
    explicit SecretKey(const std::array<uint8_t, SigningSeed::bytes>& seed) {
        startSodium();
        crypto_sign_seed_keypair(publicKey.data(), bytes.data(), seed.data());
    }
    ~SecretKey() { sodium_memzero(bytes.data(), bytes.size()); }
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
};

static_assert(crypto_sign_SEEDBYTES == SigningSeed::bytes);
static_assert(crypto_sign_PUBLICKEYBYTES == sizeof(PublicSigningKey));
static_assert(crypto_sign_BYTES == sizeof(Signature));

}  // namespace

SigningSeed SigningSeed::fresh() {
    startSodium();
    SigningSeed seed;
    randombytes_buf(seed.seed_.data(), seed.seed_.size());
    return seed;
}

SigningSeed SigningSeed::of(const std::array<uint8_t, bytes>& seed) {
    SigningSeed made;
    made.seed_ = seed;
    return made;
}

SigningSeed::SigningSeed(const SigningSeed& other) : seed_(other.seed_) {}

SigningSeed& SigningSeed::operator=(const SigningSeed& other) {
    seed_ = other.seed_;
    return *this;
}

SigningSeed::~SigningSeed() {
    sodium_memzero(seed_.data(), seed_.size());
}

PublicSigningKey SigningSeed::publicKey() const {
    return SecretKey(seed_).publicKey;
}

Signature SigningSeed::sign(std::string_view message) const {
    SecretKey key(seed_);
    Signature signature{};
    crypto_sign_detached(signature.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         key.bytes.data());
    return signature;
}

bool signatureHolds(const PublicSigningKey& key, std::string_view message,
                    std::string_view signature) {
    if (signature.size() != sizeof(Signature)) return false;
    startSodium();
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(message.data()),
                                       message.size(), key.data()) == 0;
}

}  // namespace ehoardy::platform
