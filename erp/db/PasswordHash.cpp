#include "erp/db/PasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QString>

#include <string>
#include <vector>

namespace erpdb {
namespace {

constexpr const char* kScheme = "PBKDF2-SHA256";
constexpr int kIterations = 10000;
constexpr int kSaltBytes = 16;

QByteArray Pbkdf2(const std::string& password, const QByteArray& salt, int iterations) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, QByteArray::fromStdString(password));
    // One block: SHA-256 yields the 32 bytes of the key.
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray key = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int b = 0; b < key.size(); ++b) key[b] = static_cast<char>(key[b] ^ u[b]);
    }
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

// Compares in time independent of where the texts differ.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

std::string HashPassword(const std::string& password) {
    QByteArray salt(kSaltBytes, '\0');
    for (char& byte : salt) byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + salt.toHex().toStdString() + "$" +
           Pbkdf2(password, salt, kIterations).toHex().toStdString();
}

bool PasswordMatches(const std::string& password, const std::string& storedHash) {
    std::vector<std::string> fields = Fields(storedHash);
    if (fields.size() != 4 || fields[0] != kScheme) return false;
    bool ok = false;
    int iterations = QString::fromStdString(fields[1]).toInt(&ok);
    if (!ok || iterations < 1) return false;
    QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(fields[2]));
    QByteArray key = QByteArray::fromHex(QByteArray::fromStdString(fields[3]));
    return SameBytes(Pbkdf2(password, salt, iterations), key);
}

}  // namespace erpdb
