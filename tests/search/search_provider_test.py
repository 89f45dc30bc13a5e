#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""numbrix-search-provider over a private session bus, driven with gdbus as
GNOME Shell and KRunner drive it: started on demand, answering, opening the
answers in the program, surviving hostile queries, ending when idle.

usage: search_provider_test.py BUILD_DIR [Class.test_name]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from private_bus import CallFailed, PrivateBus  # noqa: E402
import raw_dbus  # noqa: E402

BUILD = None
SERVICE = "org.example.Numbrix.SearchProvider"
GNOME_PATH = "/org/example/Numbrix/SearchProvider"
GNOME = "org.gnome.Shell.SearchProvider2."
KRUNNER_PATH = "/org/example/Numbrix/KRunner"
KRUNNER = "org.kde.krunner1."
ICON = "org.example.Numbrix"

# query, answer, description; None: no answer.
CASES = [
    ("12*3+4", "= 40", "12×3+4"),
    ("12 x 3", "= 36", "12×3"),
    ("7 ÷ 2", "= 3.5", "7÷2"),
    ("5 km in mi", "5 km = 3.10685596 mi", "Length: Kilometer to Mile"),
    ("5 km to miles", "5 km = 3.10685596 mi", "Length: Kilometer to Mile"),
    ("100 °F in C", "100 °F = 37.77777778 °C", "Temperature: Fahrenheit to Celsius"),
    ("1 GB in MB", "1 GB = 1024 MB", "Data: Gigabyte GB to Megabyte MB"),
    ("100 USD in EUR", "100 USD = 86.0000 EUR", "Currency: United States Dollar to Euro"),
    ("ff hex in dec", "FF HEX = 255 DEC", "Number System: Hexadecimal to Decimal"),
    ("555-1234", None, None),
    ("2024-01-15", None, None),
    ("hello", None, None),
    ("42", None, None),
    ("5 km in kg", None, None),
    ("(1+2)*3", None, None),
]


def terms_of(query):
    return query.split()


class ProviderAnswers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bus = PrivateBus([os.path.join(BUILD, "share")]).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.bus.__exit__(None, None, None)

    def gnome(self, method, *args):
        return self.bus.call(SERVICE, GNOME_PATH, GNOME + method, *args)

    def krunner(self, method, *args):
        return self.bus.call(SERVICE, KRUNNER_PATH, KRUNNER + method, *args)

    def test_1_the_bus_starts_the_provider_on_the_first_search(self):
        activatable = self.bus.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus.ListActivatableNames")[0]
        self.assertIn(SERVICE, activatable)
        self.assertIsNone(self.bus.owner_pid(SERVICE))
        self.assertEqual(self.gnome("GetInitialResultSet", ("as", ["1+1"])), (["1+1"],))
        self.assertIsNotNone(self.bus.owner_pid(SERVICE))

    def test_gnome_shell_gets_a_result_and_its_texts(self):
        for query, answer, description in CASES:
            with self.subTest(query=query):
                (ids,) = self.gnome("GetInitialResultSet", ("as", terms_of(query)))
                if answer is None:
                    self.assertEqual(ids, [])
                    continue
                self.assertEqual(ids, [query])
                (metas,) = self.gnome("GetResultMetas", ("as", ids))
                self.assertEqual(metas, [{"id": query, "name": answer,
                                          "description": description, "icon": ICON}])

    def test_a_narrower_search_is_answered_afresh(self):
        (ids,) = self.gnome("GetSubsearchResultSet", ("as", ["12*3"]), ("as", ["12*3+4"]))
        self.assertEqual(ids, ["12*3+4"])
        (ids,) = self.gnome("GetSubsearchResultSet", ("as", ["12*3+4"]), ("as", ["12*3+"]))
        self.assertEqual(ids, [])

    def test_metas_leave_out_identifiers_without_a_result(self):
        (metas,) = self.gnome("GetResultMetas", ("as", ["hello", "1 GB in MB", "x" * 300]))
        self.assertEqual([meta["id"] for meta in metas], ["1 GB in MB"])
        # A flood of identifiers is looked at no further than a search needs.
        (metas,) = self.gnome("GetResultMetas", ("as", ["1+1"] * 5000))
        self.assertEqual(len(metas), 16)

    def test_krunner_gets_one_exact_match(self):
        for query, answer, description in CASES:
            with self.subTest(query=query):
                (matches,) = self.krunner("Match", ("s", query))
                if answer is None:
                    self.assertEqual(matches, [])
                    continue
                self.assertEqual(matches, [(query, answer, ICON, 100, 1.0,
                                            {"subtext": description, "actions": []})])

    def test_krunner_offers_no_actions_and_ends_sessions(self):
        self.assertEqual(self.krunner("Actions"), ([],))
        self.assertEqual(self.krunner("Teardown"), ())

    def test_hostile_queries_get_nothing_and_the_provider_stays(self):
        self.gnome("GetInitialResultSet", ("as", ["1+1"]))
        pid = self.bus.owner_pid(SERVICE)
        long_term = "1" * 100000
        deep = "(" * 50000 + "1" + ")" * 49999
        self.assertEqual(self.gnome("GetInitialResultSet", ("as", [long_term])), ([],))
        self.assertEqual(self.gnome("GetInitialResultSet", ("as", [deep])), ([],))
        self.assertEqual(self.gnome("GetInitialResultSet", ("as", ["1", "+"] * 10000)), ([],))
        self.assertEqual(self.gnome("GetResultMetas", ("as", [long_term])), ([],))
        self.assertEqual(self.gnome("GetResultMetas", ("as", [deep])), ([],))
        self.assertEqual(self.krunner("Match", ("s", deep)), ([],))
        self.assertEqual(self.krunner("Match", ("s", "\ufffd+\ufffd")), ([],))
        self.assertEqual(self.krunner("Match", ("s", "1\u200b+1")), ([],))
        self.assertEqual(self.gnome("ActivateResult", ("s", long_term), ("as", []), ("u", 0)), ())
        self.assertEqual(self.krunner("Run", ("s", deep), ("s", "")), ())
        self.assertEqual(self.bus.owner_pid(SERVICE), pid)
        self.assertEqual(self.krunner("Match", ("s", "1+1"))[0][0][1], "= 2")

    def test_invalid_utf8_never_reaches_the_provider(self):
        # No library sends it; written on the wire by hand, the bus refuses
        # the message and drops the sender, and the provider goes on.
        self.gnome("GetInitialResultSet", ("as", ["1+1"]))
        pid = self.bus.owner_pid(SERVICE)
        def send(data):
            return raw_dbus.send_raw_string_call(self.bus.address, SERVICE, KRUNNER_PATH,
                                                 "org.kde.krunner1", "Match", data)
        # The same message with valid text is answered.
        received, closed = send(b"1+2")
        self.assertIn(b"= 3", received)
        self.assertFalse(closed)
        for data in (b"1+\xff2", b"5 km in \xc3", b"\xed\xa0\x80"):
            received, closed = send(data)
            self.assertTrue(closed)
            self.assertNotIn(b"= ", received)
        self.assertEqual(self.bus.owner_pid(SERVICE), pid)
        self.assertEqual(self.krunner("Match", ("s", "1+1"))[0][0][1], "= 2")

    def test_calls_that_do_not_fit_the_interface_are_errors(self):
        with self.assertRaises(CallFailed):
            self.krunner("Match", ("s", "1+1"), ("s", "2+2"))
        with self.assertRaises(CallFailed):
            self.gnome("NoSuchMethod")
        self.assertEqual(self.krunner("Match", ("s", "1+1"))[0][0][1], "= 2")


class ProviderOpensAnswers(unittest.TestCase):
    """ActivateResult, LaunchSearch and Run hand the query to the program:
    to a running one over the bus, or by starting the one beside the
    provider with --show=QUERY."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="numbrix-search-")
        bin_dir = os.path.join(self.dir, "bin")
        services = os.path.join(self.dir, "share", "dbus-1", "services")
        os.makedirs(bin_dir)
        os.makedirs(services)
        provider = os.path.join(bin_dir, "numbrix-search-provider")
        shutil.copy(os.path.join(BUILD, "numbrix-search-provider"), provider)
        self.started = os.path.join(self.dir, "started")
        with open(os.path.join(bin_dir, "quantora"), "w") as program:
            program.write('#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\necho ---- >> "%s"\n'
                          % (self.started, self.started))
        os.chmod(os.path.join(bin_dir, "quantora"), 0o755)
        with open(os.path.join(services, SERVICE + ".service"), "w") as service:
            service.write("[D-BUS Service]\nName=%s\nExec=%s\n" % (SERVICE, provider))
        self.bus = PrivateBus([os.path.join(self.dir, "share")]).__enter__()
        self.fake = None

    def tearDown(self):
        if self.fake:
            self.fake.terminate()
            self.fake.wait()
        pid = self.bus.owner_pid(SERVICE)
        self.bus.__exit__(None, None, None)
        if pid:
            os.kill(pid, 15)
        shutil.rmtree(self.dir)

    def read(self, path):
        try:
            with open(path, encoding="utf-8") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def run_fake_program(self):
        self.shown = os.path.join(self.dir, "shown")
        self.fake = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "fake_program.py"),
             self.shown], env=self.bus.client_env())
        self.bus.wait_until(lambda: self.bus.owner_pid("org.example.Numbrix"), "the program")

    def test_a_result_starts_the_program_with_its_query(self):
        self.bus.call(SERVICE, GNOME_PATH, GNOME + "ActivateResult", ("s", "-40 C in F"),
                      ("as", ["-40", "C", "in", "F"]), ("u", 0))
        self.bus.wait_until(lambda: "----" in self.read(self.started), "the program's start")
        self.assertEqual(self.read(self.started), "--show=-40 C in F\n----\n")

    def test_a_running_program_gets_the_query_over_the_bus(self):
        self.run_fake_program()
        self.bus.call(SERVICE, GNOME_PATH, GNOME + "ActivateResult", ("s", "12*3+4"),
                      ("as", ["12*3+4"]), ("u", 0))
        self.bus.call(SERVICE, KRUNNER_PATH, KRUNNER + "Run", ("s", "1 GB in MB"), ("s", ""))
        self.bus.call(SERVICE, GNOME_PATH, GNOME + "LaunchSearch",
                      ("as", ["100", "USD", "in", "EUR"]), ("u", 0))
        self.bus.call(SERVICE, GNOME_PATH, GNOME + "LaunchSearch", ("as", ["hello"]), ("u", 0))
        expected = "12*3+4\n1 GB in MB\n100 USD in EUR\n\n"
        self.bus.wait_until(lambda: self.read(self.shown) == expected,
                            "the four queries, got %r" % self.read(self.shown))
        self.assertEqual(self.read(self.started), "")

    def test_what_has_no_answer_opens_nothing(self):
        self.run_fake_program()
        self.bus.call(SERVICE, GNOME_PATH, GNOME + "ActivateResult", ("s", "hello"),
                      ("as", ["hello"]), ("u", 0))
        self.bus.call(SERVICE, KRUNNER_PATH, KRUNNER + "Run", ("s", "5 km in mi"),
                      ("s", "no-such-action"))
        self.bus.call(SERVICE, KRUNNER_PATH, KRUNNER + "Run", ("s", "555-1234"), ("s", ""))
        # Anything the provider sent would have been sent before this reply.
        self.bus.call(SERVICE, KRUNNER_PATH, KRUNNER + "Run", ("s", "1+1"), ("s", ""))
        self.bus.wait_until(lambda: self.read(self.shown) == "1+1\n", "the one query")
        time.sleep(0.5)
        self.assertEqual(self.read(self.shown), "1+1\n")
        self.assertEqual(self.read(self.started), "")


class ProviderEndsWhenIdle(unittest.TestCase):
    def test_the_provider_ends_when_idle_and_starts_again_on_demand(self):
        with PrivateBus([os.path.join(BUILD, "share")],
                        {"NUMBRIX_SEARCH_IDLE_MS": "1000"}) as bus:
            call = (SERVICE, KRUNNER_PATH, KRUNNER + "Match", ("s", "1+1"))
            bus.call(*call)
            first = bus.owner_pid(SERVICE)
            self.assertIsNotNone(first)
            bus.wait_until(lambda: bus.owner_pid(SERVICE) is None, "the provider's end")
            self.assertEqual(bus.call(*call)[0][0][1], "= 2")
            second = bus.owner_pid(SERVICE)
            self.assertNotIn(second, (None, first))
            bus.wait_until(lambda: bus.owner_pid(SERVICE) is None, "the provider's end")


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main()
