#!/usr/bin/env python3
"""The reliability analysis window driven only through AT-SPI, as a screen reader's client
drives it: the typical exercise opened, the window opened from the View menu, a refused entry
answered with its message, a run whose result is read from the window.

Usage: reliability_window.py VORLA_EXECUTABLE EXERCISE_FILE. Needs a display and a session
bus with the accessibility bus (run_typical_run.sh makes both).
"""

import sys

from typical_run import (Failure, Program, descendants, fresh, need, outline, press, script_main,
                         set_entry, wait_for)


def run(executable, exercise):
    program = Program(executable, exercise)
    try:
        item = wait_for("the View menu's item", lambda: need(program.frame, "menu item",
                                                             name="信頼性解析…"))
        press(item)
        window = program.dialog("信頼性解析")
        # Entries are named; a combo box is read by its item, and says what it chooses in its
        # description.
        for name in ("c（設計かぶり）の平均値", "αp（中性化速度係数の予測値）のばらつき", "乱数の種",
                     "目標信頼性指標 βT", "解析の進み具合"):
            if not any(node.name == name for node in descendants(window)):
                raise Failure(f"nothing named {name!r} in the window:\n" + outline(window))
        for description in ("c（設計かぶり）の分布", "解析方法"):
            if not any(node.getRoleName() == "combo box" and node.description == description
                       for node in descendants(window)):
                raise Failure(f"no combo box described {description!r}:\n" + outline(window))

        # A refused entry: the message names the input; the window takes its answer.
        set_entry(window, "標本数", "0")
        press(need(window, "push button", name="実行"), "Press")
        alert = wait_for("the message of the refused entry", lambda: program.alert())
        if "標本数" not in alert.name:
            raise Failure(f"the message {alert.name!r} does not name the samples")
        press(need(alert, "push button", contains="OK"), "Press")
        wait_for("the message to close", lambda: program.alert() is None)

        set_entry(window, "標本数", "20000")
        press(need(window, "push button", name="実行"), "Press")
        summary = wait_for("the result", lambda: next(
            (n for n in descendants(fresh(window)) if "中性化：Pf(t)" in (n.name or "")), None))
        if "β(t)" not in summary.name:
            raise Failure(f"the result reads {summary.name!r}")
        program.end(reply="いいえ")
        print("reliability window through AT-SPI: named entries, refused entry, result read")
    finally:
        program.close()


if __name__ == "__main__":
    sys.exit(script_main(run, __doc__, 2))
