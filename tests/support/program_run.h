// Running a program to its end, as the process-level tests do: its exit, its output, and whether it ended by
// itself, by a signal or not at all.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    bool started = false;  ///< false: it could not start (`err` says why)
    bool finished = false; ///< false: it could not start, or still ran at the time limit and was killed
    bool crashed = false;  ///< ended by a signal
    int exitCode = -1;     ///< -1 unless it finished by itself
    QByteArray out;
    QByteArray err;
};

/// Runs `program` and waits for it at most `timeoutMs` (a start of the app takes a second or two; only a hang
/// comes near the default). The working folder is this process's unless given.
inline ProgramRun runProgram(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                             const QString &workingFolder = {}, int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    ProgramRun run;
    if (!process.waitForStarted(timeoutMs)) {
        run.err = "could not start " + program.toLocal8Bit() + ": " + process.errorString().toLocal8Bit();
        return run;
    }
    run.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err = process.readAllStandardError();
        return run;
    }
    run.finished = true;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    if (!run.crashed)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
