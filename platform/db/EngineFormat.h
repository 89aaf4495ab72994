#pragma once

// Oracle's conversions between numbers, dates and text, as the engine's SQL
// functions apply them; what they refuse raises FunctionError with Oracle's
// message.

#include <string>
#include <utility>

namespace dbengine {

// Raised inside a function: SQLite gets the text and the statement fails.
struct FunctionError {
    std::string message;
};

[[noreturn]] inline void Refuse(std::string message) { throw FunctionError{std::move(message)}; }

// ------------------------------------------------------------------ numbers
//
// Oracle's NUMBER is decimal. The engine keeps doubles and takes the
// 15-significant-digit decimal form of a double as its value, as the run
// time's number formatting does: arithmetic results are that form (0.1 + 0.2
// is 0.3), ROUND and TRUNC work on its digits (TRUNC(1.15, 2) is 1.15).

// The value of a double: its decimal form.
double DecimalValue(double value);
// TRUNC and ROUND (half away from zero) to `places` fraction digits, which
// may be negative.
double ToPlaces(double value, double places, bool round);
// A number as Oracle renders it in text.
std::string NumberText(double d, char decimal);
// TO_CHAR of a number with a format model (9, 0, '.', D, ',', G, FM).
std::string FormatNumber(double value, const std::string& format, char decimal, char group);

// -------------------------------------------------------------------- dates

inline constexpr const char* kDefaultDateFormat = "DD/MM/YYYY HH24:MI:SS";

// A TO_CHAR model that is no number model.
bool IsDateModel(const std::string& model);
// Refuses a model no date conversion reads (ORA-01821).
void CheckDateModel(const std::string& model);
// TO_CHAR of a day number.
std::string FormatDate(double days, const std::string& format);
// TO_DATE; now gives the year and month a text leaves out.
double ParseDate(const std::string& text, const std::string& format, double now);
// TRUNC of a date to the unit a format names.
double TruncDate(double days, const std::string& unit);

}  // namespace dbengine
