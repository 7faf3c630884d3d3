#pragma once

#include "platform/testsupport/TempFolder.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace viewer3d::testing {

// A DXF text file of the given LINE entities, each (x1, y1, x2, y2).
inline QByteArray LinesDrawing(const std::vector<std::array<double, 4>>& lines)
{
    QByteArray text = "0\nSECTION\n2\nENTITIES\n";
    for (const auto& l : lines)
        text += QStringLiteral("0\nLINE\n8\n0\n10\n%1\n20\n%2\n11\n%3\n21\n%4\n")
                    .arg(l[0]).arg(l[1]).arg(l[2]).arg(l[3]).toUtf8();
    return text + "0\nENDSEC\n0\nEOF\n";
}

} // namespace viewer3d::testing
