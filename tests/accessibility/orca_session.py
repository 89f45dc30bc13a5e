# SPDX-License-Identifier: MIT
"""The real program with the Orca screen reader listening to it.

OrcaSession is an AtspiSession (atspi_session.py) that also starts Speech
Dispatcher (its dummy output module, sound to ALSA's null device) and Orca
(orca_launcher.py, with a preferences folder of its own), gives the program's
window the keyboard focus and reads what Orca says from its debug log, the
"SPEECH OUTPUT: '...'" lines: what Orca hands to the speech synthesizer.

    with OrcaSession(quantora) as session:
        session.type_keys("2", "plus", "2", "Return")
        session.wait_until_said("equals 4")   # what Orca said since the last mark
        session.mark()                         # forget what was said so far

Everything runs on the session's private display and buses; each wait is
bounded, so a screen reader that stays silent fails the test instead of
hanging it.
"""
import os
import re
import subprocess
import time

from atspi_session import AtspiSession

HERE = os.path.dirname(os.path.abspath(__file__))
# "SPEECH OUTPUT: 'text'", then the voice (" voice=...", "{...}") Orca used.
_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\})?\s*$")

SPEECH_DISPATCHER_CONF = """\
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogLevel 3
"""


class OrcaSession(AtspiSession):
    def __init__(self, quantora, extra_env=None):
        super().__init__(quantora, extra_env)
        self.orca_process = None
        self.orca_dir = os.path.join(self.documents, "orca")
        self.orca_log = os.path.join(self.orca_dir, "orca.log")
        self._read = 0  # lines of the log already taken as said before the mark

    def __enter__(self):
        super().__enter__()
        try:
            self._start_speech_dispatcher()
            self._start_orca()
            self._focus_window()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.orca_process is not None and self.orca_process.poll() is None:
            self.orca_process.terminate()
            try:
                self.orca_process.wait(5)
            except subprocess.TimeoutExpired:
                self.orca_process.kill()
                self.orca_process.wait()
        super().__exit__(*exc)

    def _start_speech_dispatcher(self):
        config = os.path.join(self.orca_dir, "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECH_DISPATCHER_CONF)
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        # In the foreground (-s), so it ends with the session; it would
        # otherwise end itself once Orca is gone (-t).
        dispatcher = subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "30", "-C", config, "-L", config, "-S", socket],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(dispatcher)
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.wait_for(lambda: os.path.exists(socket), "Speech Dispatcher's socket", 10)

    def _start_orca(self):
        prefs = os.path.join(self.orca_dir, "prefs")
        os.makedirs(prefs)
        self.orca_process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "orca_launcher.py"), prefs, self.orca_log],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.orca_dir, "orca.stderr"), "w"))
        self.wait_until_said("Screen reader on.", timeout=30)

    def _focus_window(self):
        # There is no window manager: the window is active once it has the
        # keyboard focus, and Orca then names it.
        subprocess.run(["xdotool", "windowfocus", "--sync", self._window_id()], timeout=20,
                       check=True)
        self.wait_until_said("Numbrix frame.", timeout=20)

    # -- what Orca said ------------------------------------------------------
    def _log_lines(self):
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def said(self):
        """Everything Orca said since the last mark, oldest first (the text
        of each SPEECH OUTPUT line, without Orca's trailing space)."""
        lines = self._log_lines()[self._read:]
        return [match.group(1).strip() for match in map(_SPOKEN.search, lines) if match]

    def mark(self):
        """From now on, said() starts here."""
        self._read = len(self._log_lines())

    def wait_until_said(self, text, timeout=10.0):
        """Waits until Orca said `text` (an utterance equal to it) since the
        last mark; returns everything said meanwhile."""
        if self.orca_process is not None and self.orca_process.poll() is not None:
            raise AssertionError(f"Orca ended (code {self.orca_process.returncode})")
        try:
            self.wait_for(lambda: text in self.said(), f"Orca to say {text!r}", timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; it said {self.said()}") from None
        return self.said()

    def settle(self, seconds=1.0):
        """Lets Orca say what it is going to say; returns what it said since
        the last mark."""
        time.sleep(seconds)
        return self.said()
