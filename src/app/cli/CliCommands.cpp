#include "app/cli/CliCommands.h"

// Each subcommand lives in its own Cli<Name>.cpp; add it here to list it.

int CliExtract(const QStringList &arguments, CliStreams &streams);

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands = {
        {"extract", "extract FILE... [--site D] [--category LABEL] [--affiliate ID]   read saved result pages into rows (JSON)", CliExtract},
    };
    return commands;
}
