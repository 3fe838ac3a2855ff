// Comma-separated values, the one way this program writes them (RFC 4180): fields
// separated by commas, a field that holds a comma, a quote, CR or LF enclosed in quotes
// with its quotes doubled, every row ended by CR LF. Text is UTF-8 and written as it is,
// without a byte order mark. Numbers have a decimal point whatever the locale, in the
// shortest form that reads back as the same double, so a spreadsheet gets exactly what
// was measured.
#pragma once

#include <string>
#include <string_view>

class TCsv {
public:
    // Appends a text field to the current row.
    TCsv& Pole(std::string_view Text);
    // Appends a number field; left empty for a value that is not finite (no value).
    TCsv& Cislo(double X);
    // Ends the current row (also an empty one).
    TCsv& KoniecRiadku();

    const std::string& Text() const { return Text_; }

private:
    std::string Text_;
    bool ZaciatokRiadku_ = true;
    void Oddel();
};
