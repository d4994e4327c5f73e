#!/usr/bin/env python3
"""The command line's results, reports and usage errors, from the real program without a display.

Arguments: the program, the source folder. Every run has DISPLAY, WAYLAND_DISPLAY and
QT_QPA_PLATFORM unset. What the windows show for the same design is checked by
commandlinewindows_test; here: the formats read back with the standard readers, several files with
one missing, corrections, usage errors, the report file, --help and the manual page.
"""

import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
EXAMPLE = os.path.join(SOURCE, "docs", "example.vireloft")
MANUAL = os.path.join(SOURCE, "packaging", "vireloft.1")
TOOLS = ["Room Heat Load Estimator", "Series Baseboard Simulator", "Hydronic Circuit Simulator",
         "Expansion Tank Sizer", "Fluid Properties Calculator"]


def run(*arguments, cwd=None):
    environment = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        environment.pop(name, None)
    return subprocess.run([PROGRAM, *arguments], capture_output=True, env=environment, cwd=cwd,
                          timeout=60, check=False)


def csv_rows(data):
    return list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))


class ResultsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def design(self, name, change=None):
        """A copy of the example in the test's folder, changed by `change` (a function of the
        JSON)."""
        with open(EXAMPLE, encoding="utf-8") as f:
            data = json.load(f)
        if change:
            change(data)
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=2)
        return path

    def test_json_holds_every_tool_with_numbers_under_their_units(self):
        done = run("--results", "--format", "json", EXAMPLE)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, b"")
        document = json.loads(done.stdout)
        self.assertEqual(document["program"], "Vireloft 1.02")
        [design] = document["designs"]
        self.assertEqual(design["file"], EXAMPLE)
        self.assertEqual([tool["tool"] for tool in design["tools"]], TOOLS)
        tank = design["tools"][3]
        pressure = tank["inputs"][2]
        self.assertEqual(pressure["item"], "Pressure relief valve setting")
        self.assertIsInstance(pressure["psi"], (int, float))
        rooms = design["tools"][0]
        self.assertEqual([group["group"] for group in rooms["groups"]],
                         ["Living room", "Kitchen", "Basement den"])
        zones = [group["group"] for group in design["tools"][1]["groups"]]
        self.assertIn("Zone 1", zones)
        self.assertIn("Zone 2", zones)

    def test_csv_reads_back_with_a_csv_reader(self):
        # A name with a comma and a quote stays whole through the quoting.
        def rename(data):
            data["roomLoad"]["Rooms"][0]["Name"] = 'Den, "north"'
        path = self.design("quoted.vireloft", rename)
        done = run("--results", "--format", "csv", path)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(done.stdout.endswith(b"\r\n"))
        rows = csv_rows(done.stdout)
        self.assertEqual(rows[0], ["tool", "item", "value", "unit"])
        self.assertTrue(all(len(row) == 4 for row in rows), rows)
        self.assertEqual({row[0] for row in rows[1:]}, set(TOOLS))
        self.assertIn(["Room Heat Load Estimator", 'Den, "north": Room name', 'Den, "north"', ""],
                      rows)
        # Every quantity with a unit reads as a number, or is a text without one.
        for tool, item, value, unit in rows[1:]:
            if unit and value not in ("N/A", ""):
                float(value)

    def test_two_files_one_missing_give_the_good_ones_rows_and_one_error(self):
        missing = os.path.join(self.dir, "missing.vireloft")
        done = run("--results", "--format", "csv", EXAMPLE, missing)
        self.assertEqual(done.returncode, 2)
        rows = csv_rows(done.stdout)
        self.assertEqual(rows[0], ["file", "tool", "item", "value", "unit"])
        self.assertGreater(len(rows), 100)
        self.assertEqual({row[0] for row in rows[1:]}, {EXAMPLE})
        lines = done.stderr.decode().splitlines()
        self.assertEqual(lines, [f"vireloft: {missing}: The file does not exist."])

    def test_a_file_that_is_no_design_is_named_with_the_reason(self):
        notes = os.path.join(self.dir, "notes.txt")
        with open(notes, "w", encoding="utf-8") as f:
            f.write("a shopping list\n")
        done = run("--results", notes, EXAMPLE)
        self.assertEqual(done.returncode, 2)
        [line] = done.stderr.decode().splitlines()
        self.assertTrue(line.startswith(f"vireloft: {notes}: This file is not a Vireloft design: "),
                        line)
        self.assertIn(b"Design: " + EXAMPLE.encode(), done.stdout)
        folder = run("--results", self.dir)
        self.assertEqual(folder.returncode, 2)
        self.assertEqual(folder.stderr.decode(),
                         f"vireloft: {self.dir}: It is a folder, not a file.\n")

    def test_a_named_pipe_or_a_device_is_refused_at_once(self):
        pipe = os.path.join(self.dir, "pipe.vireloft")
        os.mkfifo(pipe)
        for path, reason in ((pipe, "It is a named pipe, not a file."),
                             ("/dev/zero", "It is a device, not a file.")):
            done = run("--results", "--format", "csv", path, EXAMPLE)
            self.assertEqual(done.returncode, 2, path)
            self.assertEqual(done.stderr.decode(), f"vireloft: {path}: {reason}\n")
            self.assertEqual({row[0] for row in csv_rows(done.stdout)[1:]}, {EXAMPLE})

    def test_corrections_are_listed_and_the_results_are_for_the_corrected_design(self):
        def beyond_limits(data):
            data["expansion"]["reliefSetting"] = 75
            data["fluids"]["temperature"] = 400
        path = self.design("beyond.vireloft", beyond_limits)
        done = run("--results", "--format", "json", path)
        self.assertEqual(done.returncode, 0, done.stderr)
        lines = done.stderr.decode().splitlines()
        self.assertEqual(len(lines), 2, lines)
        self.assertTrue(all(line.startswith(f"vireloft: {path}: corrected: ") for line in lines))
        self.assertTrue(any("Expansion Tank Sizer" in line and "75 -> 50" in line
                            for line in lines), lines)
        self.assertTrue(any("Fluid Properties Calculator" in line and "400 -> 250" in line
                            for line in lines), lines)
        [design] = json.loads(done.stdout)["designs"]
        self.assertEqual(len(design["corrections"]), 2)
        self.assertEqual(design["tools"][3]["inputs"][2]["psi"], 50)
        self.assertEqual(design["tools"][4]["inputs"][1]["\u00b0F"], 250)

    def test_text_goes_tool_by_tool_with_units(self):
        done = run("--results", EXAMPLE)
        self.assertEqual(done.returncode, 0, done.stderr)
        text = done.stdout.decode()
        self.assertTrue(text.startswith(f"Design: {EXAMPLE}\n\nRoom Heat Load Estimator\n"), text)
        starts = [text.index("\n" + tool + "\n") for tool in TOOLS[1:]]
        self.assertEqual(starts, sorted(starts))
        self.assertIn("Outdoor design temperature      -5 \u00b0F\n", text)

    def test_output_writes_the_file_and_prints_nothing(self):
        out = os.path.join(self.dir, "results.csv")
        done = run("--results", "--format", "csv", "--output", out, EXAMPLE)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, b"")
        printed = run("--results", "--format", "csv", EXAMPLE).stdout
        with open(out, "rb") as f:
            self.assertEqual(f.read(), printed)
        nowhere = run("--results", "--output", os.path.join(self.dir, "no", "such", "r.txt"),
                      EXAMPLE)
        self.assertEqual(nowhere.returncode, 2)
        self.assertIn(b"could not be written", nowhere.stderr)

    def test_report_goes_beside_each_design_or_where_output_names_it(self):
        first = self.design("first.vireloft")
        second = self.design("second.vireloft")
        done = run("--report", first, second)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout + done.stderr, b"")
        for name in ("first.pdf", "second.pdf"):
            with open(os.path.join(self.dir, name), "rb") as f:
                self.assertEqual(f.read(5), b"%PDF-")
        named = os.path.join(self.dir, "named report.pdf")
        done = run("--report", first, "-o", named)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.getsize(named) > 1000)

    def test_usage_errors_end_with_status_1_and_the_usage(self):
        for arguments, line in [
                (["--frobnicate"], "vireloft: unknown option --frobnicate"),
                (["--results"], "vireloft: --results needs at least one design file"),
                (["--results", "--format", "xml", EXAMPLE],
                 'vireloft: unknown format "xml": text, json or csv'),
                (["-x", EXAMPLE], "vireloft: unknown option -x")]:
            done = run(*arguments)
            self.assertEqual(done.returncode, 1, arguments)
            self.assertEqual(done.stdout, b"")
            errors = done.stderr.decode().splitlines()
            self.assertEqual(errors[0], line)
            self.assertEqual(errors[2], "Usage: vireloft [options] [design.vireloft]")

    def test_help_and_the_manual_page_name_every_option(self):
        done = run("--help")
        self.assertEqual(done.returncode, 0)
        usage = done.stdout.decode()
        with open(MANUAL, encoding="utf-8") as f:
            manual = f.read().replace("\\-", "-")
        for option in ("--results", "--format", "--report", "--output", "-o", "--help",
                       "--version", "text", "json", "csv"):
            self.assertIn(option, usage)
            self.assertIn(option, manual)

    def test_the_manual_page_reads_without_warnings(self):
        done = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", MANUAL],
                              capture_output=True, check=False,
                              env=dict(os.environ, MANWIDTH="80"))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, b"")
        self.assertIn(b"--results", done.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
