#pragma once

#include <QString>

#include <ostream>

// Failure messages show QString values as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
