// PBKDF2 hashes of the stored passwords, and their check, with a
// per-process memory of passwords already verified.

#include "erp/db/PasswordHash.h"

#include "platform/rtl/SysUtils.h"

#include <QByteArray>
#include <QString>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace erpdb {
namespace {

constexpr const char* kScheme = "PBKDF2-SHA256";
// Today's recommendation for PBKDF2-SHA256; a stored hash keeps its own
// count, so raising this never locks out an existing database.
constexpr int kIterations = 600000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

QByteArray Pbkdf2(const std::string& password, const QByteArray& salt, int iterations) {
    QByteArray key(kKeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), kKeyBytes, reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw Exception("PBKDF2 failed");
    return key;
}

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t dollar; (dollar = text.find('$', start)) != std::string::npos; start = dollar + 1)
        fields.push_back(text.substr(start, dollar - start));
    fields.push_back(text.substr(start));
    return fields;
}

// Compares in time independent of where the keys differ.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), a.size()) == 0;
}

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) throw Exception("no random bytes");
    return bytes;
}

// Every new connection verifies its log-on, and a program (a test above
// all) opens many: a password once verified against a stored hash is
// recognised again by its digest under a key of this process, so a stored
// hash costs one full derivation per process. The digest stays in the
// memory that saw the password itself; a wrong password always costs the
// full derivation.
class VerifiedPasswords {
public:
    bool Holds(const std::string& storedHash, const std::string& password) {
        std::lock_guard guard(lock_);
        auto found = digests_.find(storedHash);
        return found != digests_.end() && SameBytes(found->second, Digest(password));
    }

    void Add(const std::string& storedHash, const std::string& password) {
        std::lock_guard guard(lock_);
        digests_[storedHash] = Digest(password);
    }

private:
    QByteArray Digest(const std::string& password) const {
        QByteArray digest(kKeyBytes, '\0');
        unsigned int length = 0;
        if (!HMAC(EVP_sha256(), key_.constData(), static_cast<int>(key_.size()),
                  reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                  reinterpret_cast<unsigned char*>(digest.data()), &length))
            throw Exception("HMAC failed");
        return digest;
    }

    const QByteArray key_ = RandomBytes(kKeyBytes);
    std::mutex lock_;
    std::map<std::string, QByteArray> digests_;
};

VerifiedPasswords& Verified() {
    static VerifiedPasswords verified;
    return verified;
}

bool DerivedKeyMatches(const std::string& password, const std::string& storedHash) {
    std::vector<std::string> fields = Fields(storedHash);
    if (fields.size() != 4 || fields[0] != kScheme) return false;
    bool ok = false;
    int iterations = QString::fromStdString(fields[1]).toInt(&ok);
    if (!ok || iterations < 1) return false;
    QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(fields[2]));
    QByteArray key = QByteArray::fromHex(QByteArray::fromStdString(fields[3]));
    return SameBytes(Pbkdf2(password, salt, iterations), key);
}

}  // namespace

std::string HashPassword(const std::string& password) {
    const QByteArray salt = RandomBytes(kSaltBytes);
    return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + salt.toHex().toStdString() + "$" +
           Pbkdf2(password, salt, kIterations).toHex().toStdString();
}

bool PasswordMatches(const std::string& password, const std::string& storedHash) {
    if (Verified().Holds(storedHash, password)) return true;
    if (!DerivedKeyMatches(password, storedHash)) return false;
    Verified().Add(storedHash, password);
    return true;
}

}  // namespace erpdb
