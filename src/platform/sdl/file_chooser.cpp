/*
 * Asks for a file by running zenity or kdialog as a child process and reading the path it prints.
 * The request becomes a command line, the program is spawned with its standard output on a pipe,
 * and the pipe is polled so that the caller's callback keeps running until the output ends. Then
 * the child is reaped and its exit status decides whether the answer counts. An added default
 * extension can lead to a second run of the dialog.
 */
#include "platform/sdl/file_chooser.h"

#include "base/files.h"
#include "base/text.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using Command = std::vector<std::string>;

constexpr int kPollMilliseconds = 50;

std::string_view environment(const char* name)
{
    // A null from `getenv` must not reach the string_view, whose constructor would read through
    // it.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<std::string> findProgram(std::string_view name)
{
    for (const std::string_view folder : base::split(environment("PATH"), ':')) {
        const std::string path = std::string(folder) + '/' + std::string(name);
        // Relative entries such as `.` are skipped, so what is run does not depend on the current
        // folder. The first match wins.
        if (folder.starts_with('/') && ::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return std::nullopt;
}

/// The choosers' patterns mind case and are separated by blanks.
std::string patternsOf(const FileRequest::Filter& filter)
{
    std::string patterns;
    // `*.txt;*.doc` becomes `*.txt *.TXT *.doc *.DOC`, and the trim takes off the last blank.
    for (const std::string_view pattern : base::split(filter.pattern, ';'))
        patterns += base::toLower(pattern) + ' ' + base::toUpper(pattern) + ' ';
    return std::string(base::trim(patterns));
}

Command zenityCommand(const std::string& program, const FileRequest& request)
{
    Command command{program, "--file-selection"};
    if (request.forSaving)
        command.insert(command.end(), {"--save", "--confirm-overwrite"});
    if (!request.startPath.empty())
        command.push_back("--filename=" + request.startPath);
    // Each filter is an argument of its own, such as `Text | *.txt *.TXT`.
    for (const FileRequest::Filter& filter : request.filters)
        command.push_back("--file-filter=" + filter.description + " | " + patternsOf(filter));
    return command;
}

Command kdialogCommand(const std::string& program, const FileRequest& request)
{
    // All filters share one argument here, a line for each, such as `Text (*.txt *.TXT)`.
    std::string filters;
    for (const FileRequest::Filter& filter : request.filters)
        filters += (filters.empty() ? "" : "\n") + filter.description + " (" + patternsOf(filter) + ')';
    // After `--` a start path that begins with a dash is not read as an option. The filters must
    // come second, so an empty path needs `.` in its place.
    return {program, request.forSaving ? "--getsavefilename" : "--getopenfilename", "--",
            request.startPath.empty() ? "." : request.startPath, filters};
}

std::optional<Command> commandFor(const FileRequest& request)
{
    const std::optional<std::string> zenity = findProgram("zenity");
    const std::optional<std::string> kdialog = findProgram("kdialog");
    // kdialog is taken on a KDE desktop or when it is the only one found. The variable can list
    // several names, hence the search within it.
    if (kdialog && (!zenity || environment("XDG_CURRENT_DESKTOP").find("KDE") != std::string_view::npos))
        return kdialogCommand(*kdialog, request);
    return zenity ? std::optional(zenityCommand(*zenity, request)) : std::nullopt;
}

/// Starts a program, without a shell, with its standard output going to `output`.
std::optional<pid_t> start(Command command, int output)
{
    // posix_spawn wants writable strings, so these pointers lead into our own copy of the command,
    // which must stay unchanged until the call is over.
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // The child's copy on standard output stays open across exec, while the pipe's own descriptors
    // close there because of O_CLOEXEC.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

std::string readToEnd(int input, const std::function<void()>& whileWaiting)
{
    std::string text;
    for (;;) {
        // A timeout (0) and an interrupted wait (-1) both call back and try again. A closed pipe
        // also makes poll return, and the read then reports the end.
        if (pollfd waiting{.fd = input, .events = POLLIN}; ::poll(&waiting, 1, kPollMilliseconds) <= 0) {
            whileWaiting();
            continue;
        }
        std::array<char, 512> buffer;
        const ssize_t count = ::read(input, buffer.data(), buffer.size());
        if (count <= 0)
            return text;
        text.append(buffer.data(), count);
    }
}

bool succeeded(pid_t child)
{
    int status = 0;
    // The loop repeats a wait that a signal broke off. The wait also reaps the child, so it must
    // happen once for each one started.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The line that the program prints, if it ends well.
std::optional<std::string> answerOf(const Command& command, const std::function<void()>& whileWaiting)
{
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0)
        return std::nullopt;
    // Our writing end must be closed before reading, or the pipe would never come to its end. If
    // the start failed, no writer is left and reading ends at once.
    const std::optional<pid_t> child = start(command, pipe[1]);
    ::close(pipe[1]);
    std::string answer = readToEnd(pipe[0], whileWaiting);
    ::close(pipe[0]);

    if (answer.ends_with('\n'))
        answer.pop_back();
    // `succeeded` comes before the test for an empty answer, so that a started child is reaped
    // whatever it printed.
    return child && succeeded(*child) && !answer.empty() ? std::optional(answer) : std::nullopt;
}

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

} // namespace

bool hasFileChooser()
{
    return commandFor({}).has_value();
}

std::optional<std::string> runFileChooser(const FileRequest& request, const std::function<void()>& whileWaiting)
{
    const std::optional<Command> command = commandFor(request);
    std::optional<std::string> path = command ? answerOf(*command, whileWaiting) : std::nullopt;
    if (!path)
        return std::nullopt;

    // With the default extension `txt`, `plan` becomes `plan.txt`, while `plan.doc` is kept.
    if (!request.defaultExtension.empty() && base::extensionOf(*path).empty()) {
        *path += '.' + request.defaultExtension;
        // The dialog has not seen this name, so it has not asked whether to overwrite the file.
        if (request.forSaving && exists(*path)) {
            FileRequest again = request;
            again.startPath = *path;
            // If the user confirms the proposed name, it now has an extension, so the second run
            // does not come back here.
            return runFileChooser(again, whileWaiting);
        }
    }
    // A file to open must exist, also under its extended name; one to save may be new.
    return request.forSaving || exists(*path) ? path : std::nullopt;
}

} // namespace platform
