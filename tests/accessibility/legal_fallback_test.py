#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A legal page where the window cannot show web pages, end to end over AT-SPI.

The page says that it cannot be shown here, shows its address and offers the
browser: the "Open in Browser" button has the keys, Return opens the address
with the desktop's handler (or, where there is none, says that no browser
could be opened), nothing of the web engine is loaded, and the program closes
normally.

usage: legal_fallback_test.py QUANTORA
           the built program, with the web view packages hidden from it: a
           copy beside a qt.conf whose QML folder lacks QtWebView and
           QtWebEngine, and an xdg-open of the test's own that notes what it
           was asked to open
       legal_fallback_test.py --chroot ROOT
           the installed program inside ROOT, a root holding only what the
           package needs without the packages it recommends (the package test
           makes it); mounts /proc, /dev and /tmp into it for the program
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

WEB_ENGINE = "libQt6WebEngineCore"
ADDRESS = "https://www.example.com/numbrix/privacy"
MESSAGE = "This page cannot be shown here."
HINT = "You can read it in your web browser."
LAUNCH_FAILED = "No web browser could be opened. Copy the address above instead."
# Variables that would lead Qt to QML modules or plugins of another place.
FOREIGN_PATHS = ["QML_IMPORT_PATH", "QML2_IMPORT_PATH", "QT_PLUGIN_PATH"]


def qt_path(name):
    return subprocess.run(["qtpaths6", "--query", name], capture_output=True, text=True,
                          check=True).stdout.strip()


def hidden_web_view_program(quantora, folder):
    """A copy of quantora that sees Qt's QML modules without QtWebView and
    QtWebEngine, through a qt.conf beside it, as an installation without
    those packages does; its data/ is the built one."""
    program = os.path.join(folder, "quantora")
    shutil.copy2(quantora, program)
    os.symlink(os.path.join(os.path.dirname(os.path.abspath(quantora)), "data"),
               os.path.join(folder, "data"))
    qml = os.path.join(folder, "qml")
    os.mkdir(qml)
    system_qml = qt_path("QT_INSTALL_QML")
    for entry in os.listdir(system_qml):
        if entry not in ("QtWebView", "QtWebEngine"):
            os.symlink(os.path.join(system_qml, entry), os.path.join(qml, entry))
    paths = {"Prefix": "QT_INSTALL_PREFIX", "Libraries": "QT_INSTALL_LIBS",
             "LibraryExecutables": "QT_INSTALL_LIBEXECS", "Binaries": "QT_INSTALL_BINS",
             "Plugins": "QT_INSTALL_PLUGINS", "Data": "QT_INSTALL_DATA",
             "Translations": "QT_INSTALL_TRANSLATIONS"}
    with open(os.path.join(folder, "qt.conf"), "w", encoding="utf-8") as conf:
        conf.write("[Paths]\n")
        for key, query in paths.items():
            conf.write(f"{key}={qt_path(query)}\n")
        conf.write(f"QmlImports={qml}\n")
    return program


def chrooted_program(root, folder):
    """A starter that runs ROOT's /usr/bin/numbrix inside ROOT, in a mount
    namespace of its own (the mounts go with it), keeping its process id."""
    starter = os.path.join(folder, "numbrix-in-root")
    with open(starter, "w", encoding="utf-8") as script:
        script.write(f"""#!/bin/sh
exec unshare --mount --propagation private sh -c '
  for d in proc dev tmp; do mount --rbind /$d "$0/$d" || exit 1; done
  exec chroot "$0" /usr/bin/numbrix' '{root}'
""")
    os.chmod(starter, 0o755)
    return starter


def recording_launcher(folder):
    """An xdg-open that notes the address it is given; its folder goes first
    in PATH, so Qt's URL opener finds it."""
    bin_dir = os.path.join(folder, "bin")
    os.mkdir(bin_dir)
    record = os.path.join(folder, "opened.txt")
    with open(os.path.join(bin_dir, "xdg-open"), "w", encoding="utf-8") as script:
        script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{record}"\n')
    os.chmod(os.path.join(bin_dir, "xdg-open"), 0o755)
    return bin_dir, record


class LegalFallback(unittest.TestCase):
    def test_page_offers_the_browser(self):
        folder = tempfile.mkdtemp(prefix="numbrix-fallback-")
        self.addCleanup(shutil.rmtree, folder, True)
        env = {name: None for name in FOREIGN_PATHS}
        env["NUMBRIX_PRIVACY_URL"] = ADDRESS
        record = None
        if ROOT:
            program = chrooted_program(ROOT, folder)
            # Whatever the root has decides whether a browser can be started.
            can_launch = os.path.exists(os.path.join(ROOT, "usr/bin/xdg-open"))
        else:
            program = hidden_web_view_program(QUANTORA, folder)
            bin_dir, record = recording_launcher(folder)
            env["PATH"] = bin_dir + os.pathsep + os.environ.get("PATH", "")
            can_launch = True
        with AtspiSession(program, env) as session:
            session.find("push button", "seven")
            session.press("page tab", "Settings")
            session.press("push button", "Privacy Policy")
            legal = session.find("panel", "Privacy Policy")
            session.find("label", MESSAGE, legal)
            session.find("label", HINT, legal)
            session.find("label", ADDRESS, legal)
            button = session.find("push button", "Open in Browser", legal)
            self.assertFalse(session.all("progress bar", "Loading", legal), "no endless wait")
            session.wait_for(lambda: button.getState().contains(session.pyatspi.STATE_FOCUSED),
                             "the button to have the keys")

            session.type_keys("Return")
            if can_launch and record:
                session.wait_for(lambda: _read(record) == ADDRESS + "\n",
                                 "the address handed to the browser")
            elif not can_launch:
                session.find("label", LAUNCH_FAILED, legal)
            self.assertNotIn(WEB_ENGINE, session.program_maps())

            session.press("push button", "Back", legal)
            session.find("push button", "Privacy Policy")
            self.assertEqual(session.close_program(), 0, session.stderr_text())
            err = session.stderr_text()
            self.assertIn("web pages cannot be shown", err)
            self.assertIn("Windows WebView error", err)


def _read(path):
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as text:
        return text.read()


def _program_from_arguments():
    global QUANTORA, ROOT
    if len(sys.argv) > 2 and sys.argv[1] == "--chroot":
        os.environ["NUMBRIX_TEST_ROOT"] = os.path.abspath(sys.argv[2])
        del sys.argv[1:3]
    ROOT = os.environ.get("NUMBRIX_TEST_ROOT")
    QUANTORA = None if ROOT else atspi_session.quantora_from_arguments(__doc__)


QUANTORA = None
ROOT = None

if __name__ == "__main__":
    _program_from_arguments()
    atspi_session.main()
