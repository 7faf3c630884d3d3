// Writes the reference databases the program ships beside it:
//   plexa-reference-data <CSV folder> <program folder>
#include "data/reference/ReferenceDatabases.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: plexa-reference-data <CSV folder> <program folder>\n");
        return 2;
    }
    try {
        reference::BuildReferenceDatabases(args.at(1), args.at(2));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plexa-reference-data: %s\n", e.what());
        return 1;
    }
    return 0;
}
