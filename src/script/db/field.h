#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fendrake {

// What a result column holds, from its SQL type, precision and scale.
enum class TFieldKind { Integer, Largeint, Decimal, Float, String };

// One column of a query's current row. Texts are bytes in the ANSI code page;
// numeric values are held as their canonical decimal text.
class TField {
  public:
    TField(std::string name, TFieldKind kind) : name_(std::move(name)), kind_(kind) {}

    const std::string& FieldName() const { return name_; }
    TFieldKind Kind() const { return kind_; }

    bool IsNull() const { return null_; }
    // A NULL reads as the empty text.
    const std::string& AsString() const { return text_; }
    // A NULL reads as 0; a value that is not a whole number or does not fit raises EDatabaseError.
    int32_t AsInteger() const;
    int64_t AsLargeint() const;
    // The exact decimal text of a whole number of any size; a NULL reads as "0".
    // A value that is not a whole number raises EDatabaseError.
    std::string AsWholeNumberText() const;

    void Assign(bool isNull, std::string_view text);

  private:
    std::string name_;
    TFieldKind kind_;
    bool null_ = true;
    std::string text_;
};

// The canonical decimal text of a number written in decimal or scientific form
// ("0064" -> "64", "-.50" -> "-0.5", "1E+27" -> "1" and 27 zeros, "-0" -> "0").
// Returns the input unchanged when it is not a number.
std::string CanonicalNumberText(std::string_view text);

// True when the text is an optional minus sign followed by digits only.
bool IsWholeNumberText(std::string_view text);

}  // namespace fendrake
