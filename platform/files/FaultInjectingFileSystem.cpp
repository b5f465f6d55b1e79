/*
 * Decides for each counted call whether a set fault should make it throw instead of being answered
 * by the inner file system. A call first raises its operation's counter, then the faults are tried
 * in the order they were added, and the first match throws. Faults by path and by call number
 * share one list, told apart by an empty path.
 */
#include "platform/files/FaultInjectingFileSystem.h"

#include "platform/files/DosPath.h"
#include "platform/files/SystemError.h"

namespace platform::files {

namespace {

// Whether `path` is `under` or below it; the drive letter in either case.
bool isAtOrBelow(std::string_view path, std::string_view under) {
    if (path.empty() || under.empty() || DosPath::lower(path[0]) != DosPath::lower(under[0])) {
        return false;
    }
    return DosPath::holds(under.substr(1), path.substr(1));
}

}  // namespace

FaultInjectingFileSystem::FaultInjectingFileSystem(std::shared_ptr<FileSystem> inner)
    : inner_(std::move(inner)) {}

void FaultInjectingFileSystem::failPath(Operation op, std::string dosPath, int errorNumber) {
    faults_.push_back({op, std::move(dosPath), 0, errorNumber});
}

void FaultInjectingFileSystem::failNthCall(Operation op, int n, int errorNumber) {
    // Stored as an absolute call number: after 3 calls, n = 1 gives 4, which count() returns next.
    // With n below 1 it never fires.
    faults_.push_back({op, {}, calls(op) + n, errorNumber});
}

void FaultInjectingFileSystem::clearFaults() {
    // The counters run on, so calls() still includes everything before this.
    faults_.clear();
}

int FaultInjectingFileSystem::count(Operation op) const {
    // The enumerator's value is the index, so a new operation needs a larger counts_.
    return ++counts_[static_cast<std::size_t>(op)];
}

void FaultInjectingFileSystem::check(Operation op, int call, std::string_view path) const {
    const bool byDrive = op == Operation::resolveDrive || op == Operation::probeDrive;
    for (const Fault& fault : faults_) {
        if (fault.op != op) {
            continue;
        }
        // By drive, "C:" and "c: [/]" both match a fault set for "c:".
        const bool hit = fault.path.empty() ? fault.atCall == call
                         : byDrive ? !path.empty() && DosPath::lower(path[0]) == DosPath::lower(fault.path[0])
                                   : isAtOrBelow(path, fault.path);
        if (hit) {
            throw SystemError::make(fault.errorNumber, path);
        }
    }
}

void FaultInjectingFileSystem::enter(Operation op, std::string_view path) const {
    check(op, count(op), path);
}

std::string FaultInjectingFileSystem::resolveDrive(std::string_view text) const {
    enter(Operation::resolveDrive, text);
    return inner_->resolveDrive(text);
}

void FaultInjectingFileSystem::probeDrive(std::string_view driveText) {
    enter(Operation::probeDrive, driveText);
    inner_->probeDrive(driveText);
}

std::string FaultInjectingFileSystem::resolveDirectory(std::string_view written,
                                                       std::string_view current) const {
    const int call = count(Operation::resolveDirectory);
    // The inner call comes first because the fault is matched on its result; if it throws, the
    // call is already counted.
    std::string resolved = inner_->resolveDirectory(written, current);
    check(Operation::resolveDirectory, call, resolved);
    return resolved;
}

std::shared_ptr<const Listing> FaultInjectingFileSystem::readDirectory(const std::string& dosPath) {
    enter(Operation::readDirectory, dosPath);
    return inner_->readDirectory(dosPath);
}

std::int64_t FaultInjectingFileSystem::fileLen(const std::string& dosPath) {
    // The inherited fileLens comes through here, so 3 paths count as 3 calls.
    enter(Operation::fileLen, dosPath);
    return inner_->fileLen(dosPath);
}

void FaultInjectingFileSystem::setAttrNormal(const std::string& dosPath) {
    enter(Operation::setAttrNormal, dosPath);
    inner_->setAttrNormal(dosPath);
}

void FaultInjectingFileSystem::kill(const std::string& dosPath) {
    enter(Operation::kill, dosPath);
    inner_->kill(dosPath);
}

std::string FaultInjectingFileSystem::curDir() const {
    // With no path to match, only a fault by count can fire.
    enter(Operation::curDir, "");
    return inner_->curDir();
}

}  // namespace platform::files
