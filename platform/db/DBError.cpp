// The engine's error class, which the translator raises too: its Oracle code
// read off the message.

#include "platform/db/DBError.h"

#include <cctype>
#include <string>
#include <utility>

EDBEngineError::EDBEngineError(std::string message) : EDatabaseError(std::move(message)) {
    const std::string& text = Message();
    for (std::size_t at = text.find("ORA-"); at != std::string::npos; at = text.find("ORA-", at + 1)) {
        std::size_t digits = 0;
        while (digits < 5 && at + 4 + digits < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[at + 4 + digits])))
            ++digits;
        if (digits == 5) {
            oracleCode_ = std::stoi(text.substr(at + 4, 5));
            return;
        }
    }
}
