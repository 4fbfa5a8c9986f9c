/*
 * Entry point of quilvane-cli. It sets up the application and the run state, optionally starts the
 * demo marketplace, applies host overrides and strips the host options. It then handles help and
 * version, or passes everything after the first remaining word to the subcommand of that name. The
 * subcommand's status becomes the exit status. main itself returns 2 for usage errors and 1 when
 * the demo cannot start.
 */
#include "app/cli/CliCommands.h"
#include "common/RunState.h"
#include "common/WebHosts.h"
#include "harvest/DemoMarketplace.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

void printHelp(QTextStream &out)
{
    out << "Usage: quilvane-cli [--demo] [--host DOMAIN=HOST:PORT]... [--maker-host HOST:PORT] COMMAND [ARGS]\n"
           "       quilvane-cli --help | --version\n\n"
           "Headless access to Quilvane's search, extraction and file routines.\n"
           "--demo serves the built-in sample marketplace on 127.0.0.1 for the run (no internet needed).\n\n"
           "Commands:\n";
    for (const CliCommand &command : cliCommands())
        out << "  " << command.usage << "\n";
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quilvane-cli"));
    runState().initialise();

    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments().mid(1);

    // The demo marketplace lives until the command has ended; --host options
    // still win for the domains they name.
    std::unique_ptr<DemoMarketplace> demo;
    // The demo is started and its hosts applied before WebHosts reads the --host options, which is
    // how those options can override it.
    if (DemoMarketplace::isRequested(arguments)) {
        demo = std::make_unique<DemoMarketplace>();
        if (!demo->start()) {
            err << "quilvane-cli: " << demo->errorText() << "\n";
            return 1;
        }
        demo->applyHosts();
        // The demo option is removed so it cannot be taken as the command name.
        arguments.removeAll(DemoMarketplace::DemoOption);
    }

    const QString hostError = WebHosts::instance().applyCommandLine(arguments);
    if (!hostError.isEmpty()) {
        err << "quilvane-cli: " << hostError << "\n";
        return 2;
    }
    runState().setMakerAddresses();
    // Host options are consumed; the rest is the command and its arguments.
    QStringList rest;
    // A bare --host or --maker-host also skips the value after it; the --option=value forms are a
    // single argument.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--host") || a == QLatin1String("--maker-host")) {
            ++i;
            continue;
        }
        if (a.startsWith(QLatin1String("--host=")) || a.startsWith(QLatin1String("--maker-host=")))
            continue;
        rest.append(a);
    }

    // With no command, help is printed and 2 returned; an explicit --help or -h returns 0.
    if (rest.isEmpty() || rest.first() == QLatin1String("--help") || rest.first() == QLatin1String("-h")) {
        printHelp(out);
        return rest.isEmpty() ? 2 : 0;
    }
    if (rest.first() == QLatin1String("--version")) {
        out << "quilvane-cli " << runState().SOFTVERSION << "\n";
        return 0;
    }
    const QString name = rest.takeFirst();
    for (const CliCommand &command : cliCommands()) {
        if (name == QLatin1String(command.name)) {
            CliStreams streams{out, err};
            // The subcommand gets everything after its name, and both streams are flushed before
            // its status is returned.
            const int status = command.run(rest, streams);
            out.flush();
            err.flush();
            return status;
        }
    }
    err << "quilvane-cli: unknown command \"" << name << "\"; see --help\n";
    return 2;
}
