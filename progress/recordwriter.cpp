// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordwriter.h"

#include "records.h"

#include <chrono>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// What is written is on the disk, not in the system's cache, before the next answer: a crash or a power
// cut loses at most the answer being written.
bool sync(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fdatasync(file.handle()) == 0;
#endif
}

// Gives the temporary file the path, unless a file has it already. Qt renames without replacing on
// Linux in one step; on Windows it looks first and then renames, and a file another copy put there
// in between would be replaced with the lines written to it. A second name for the file, as a hard
// link, is made only where none is, in one step.
bool putInPlace(const QString &temporary, const QString &path)
{
#ifdef Q_OS_WIN
    const QString target = QDir::toNativeSeparators(path), source = QDir::toNativeSeparators(temporary);
    if (CreateHardLinkW(reinterpret_cast<const wchar_t *>(target.utf16()),
            reinterpret_cast<const wchar_t *>(source.utf16()), nullptr)) {
        QFile::remove(temporary);
        return true;
    }
    // A file system without hard links.
    if (GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS)
        return false;
#endif
    return QFile::rename(temporary, path);
}

QFile::Permissions filePermissions(bool classFolder)
{
    // In a class's folder the teacher reads the files through the folder's group or access list.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (classFolder)
        permissions |= QFile::ReadGroup;
    return permissions;
}

// Makes the file with its first line, whole or not at all: another copy of the program may be making
// it at the same moment, and a file without its first line would not be read.
bool makeFile(const QString &path, bool classFolder, QString *error)
{
    const QString temporary = QStringLiteral("%1.%2.tmp")
                                  .arg(path)
                                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, filePermissions(classFolder))) {
        *error = file.errorString();
        return false;
    }
    const QByteArray header = QByteArray(Records::FileHeader) + '\n';
    const bool written = file.write(header) == header.size() && file.flush() && sync(file);
    file.close();
    if (!written) {
        *error = file.errorString();
        QFile::remove(temporary);
        return false;
    }
    // The file appears whole, and never replaces one that another copy made first: that one is kept.
    if (!putInPlace(temporary, path)) {
        QFile::remove(temporary);
        if (!QFileInfo::exists(path)) {
            *error = file.errorString();
            return false;
        }
    }
    return true;
}

#ifdef Q_OS_WIN
// Windows writes at the file's end, whatever another program has written meanwhile, only through a
// handle that may append and nothing else; Qt's own appending seeks to the end first, and two copies
// of the program would write over each other's lines.
bool writeAtTheEnd(const QString &path, const QByteArray &line, QString *error)
{
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
        FILE_APPEND_DATA | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *error = qt_error_string(int(GetLastError()));
        return false;
    }
    DWORD written = 0;
    const bool whole = WriteFile(file, line.constData(), DWORD(line.size()), &written, nullptr)
        && written == DWORD(line.size()) && FlushFileBuffers(file);
    if (!whole)
        *error = qt_error_string(int(GetLastError()));
    CloseHandle(file);
    return whole;
}
#endif

bool appendLine(const QString &path, QByteArray line, QString *error)
{
#ifdef Q_OS_WIN
    // A file is written by the copies of the program on one computer. Windows appends each write
    // whole, but Wine does not: the copies take turns. A copy that ended abruptly may leave its lock
    // behind, even one that does not yet say whose it is; a lock is taken over after a second, which
    // is safe however long a copy takes to write, because Windows removes no file that another copy
    // holds open. Where no turn can be had, the line is written all the same.
    QLockFile turn(path + QStringLiteral(".lock"));
    turn.setStaleLockTime(1000);
    turn.tryLock(5000);
#endif
    QFile file(path);
#ifdef Q_OS_WIN
    const QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Unbuffered;
#else
    const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
#endif
    if (!file.open(mode)) {
        *error = file.errorString();
        return false;
    }
    // A line left unfinished by a crash stays a line of its own, which the reader leaves out, rather
    // than spoiling this one.
    char last = '\n';
    if (file.size() > 0 && (!file.seek(file.size() - 1) || file.read(&last, 1) != 1)) {
        *error = file.errorString();
        return false;
    }
    if (last != '\n')
        line.prepend('\n');
    line += '\n';
    // One write of the whole line, so that two copies of the program writing at once do not mix theirs.
#ifdef Q_OS_WIN
    file.close();
    return writeAtTheEnd(path, line, error);
#else
    if (file.write(line) != line.size() || !sync(file)) {
        *error = file.errorString();
        return false;
    }
    return true;
#endif
}

} // namespace

RecordWriter::RecordWriter(const QString &folder, bool classFolder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_classFolder(classFolder)
    , m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("RecordWriter"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);
}

RecordWriter::~RecordWriter()
{
    // Whatever is queued is written before the program ends.
    m_thread.quit();
    m_thread.wait();
}

void RecordWriter::append(const AnswerRecord &record)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_pending;
    }
    QMetaObject::invokeMethod(
        m_worker, [this, record] { write(record); }, Qt::QueuedConnection);
}

bool RecordWriter::waitUntilWritten(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_done.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_pending == 0; });
}

void RecordWriter::write(const AnswerRecord &record)
{
    QString error;
    const QString path = QDir(m_folder).filePath(Records::fileName(record.learner, Records::thisComputer()));
    bool written = false;
    // The user's own folder is made where it is missing; a class's folder that is missing is a file
    // server gone, or a folder the teacher has yet to make, and is not made here.
    if (!m_classFolder && !QDir().mkpath(m_folder)) {
        //: Why answers cannot be kept: the folder for them cannot be made.
        error = QCoreApplication::translate("Records", "the folder cannot be made");
    } else if (!QFileInfo(m_folder).isDir()) {
        //: Why answers cannot be kept: the folder for them is not there.
        error = QCoreApplication::translate("Records", "the folder is not there");
    } else {
        if (!m_classFolder)
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        written = (QFileInfo::exists(path) || makeFile(path, m_classFolder, &error))
            && appendLine(path, answerLine(record), &error);
    }
    bool say = false;
    if (!written) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        say = !std::exchange(m_said, true);
    }
    if (say)
        Q_EMIT cannotWrite(m_folder, error);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_pending;
    }
    m_done.notify_all();
}
