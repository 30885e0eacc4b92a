// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal.h"

#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {

bool writeToConsole(HANDLE console, const QString &text)
{
    // A console takes UTF-16 whatever its code page; text in its code page would lose letters.
    DWORD written = 0;
    return WriteConsoleW(
        console, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr);
}

} // namespace

void writeToTerminal(FILE *stream, const QString &text)
{
    const bool error = stream == stderr;
    // A program built for the Windows desktop still gets the handles of a pipe or file it was
    // started with, but none for the console of the prompt it was started from.
    const HANDLE handle = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle && handle != INVALID_HANDLE_VALUE) {
        if (GetConsoleMode(handle, &mode)) {
            writeToConsole(handle, text);
            return;
        }
        const QByteArray utf8 = text.toUtf8();
        DWORD written = 0;
        if (WriteFile(handle, utf8.constData(), DWORD(utf8.size()), &written, nullptr))
            return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = CreateFileW(
            L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) {
            // The prompt has already come back: the text starts on a line of its own.
            const bool written = writeToConsole(console, u'\n' + text);
            CloseHandle(console);
            if (written)
                return;
        }
    }
    // Started from the Start menu or Explorer, with no console to write to.
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()), L"Vivaruv",
        MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

#else

void writeToTerminal(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

#endif
