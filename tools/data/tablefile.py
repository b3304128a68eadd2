"""Writes the game's tables: TAB-separated, CR LF line ends, UTF-8 without a byte-order mark."""

import os


def _line(fields):
    texts = [str(f) for f in fields]
    for t in texts:
        if "\t" in t or "\n" in t or "\r" in t:
            raise ValueError(f"field holds a separator: {t!r}")
    return "\t".join(texts)


def render(header, rows, terminator=False):
    lines = []
    if header is not None:
        lines.append(_line(header))
    lines.extend(_line(r) for r in rows)
    if terminator:
        lines.append("//")
    return "".join(l + "\r\n" for l in lines)


def write_text(path, text, encoding="utf-8"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode(encoding))


def write_table(path, header, rows, terminator=False):
    write_text(path, render(header, rows, terminator))


def write_settings(path, year):
    # The scenario settings are read like the settings file: key, "=", value.
    write_text(path, f"year={year}\r\n", encoding="ascii")
