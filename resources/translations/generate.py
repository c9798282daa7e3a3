#!/usr/bin/env python3
"""Checks the table of texts and derives from it the enumeration, the French table and the language file.

Usage: generate.py texts.tsv OUTPUT_FOLDER
"""

import json
import re
import sys
from collections import Counter, namedtuple
from pathlib import Path

Row = namedtuple("Row", "family number name texts")

FAMILIES = ("DATE", "STRING", "GENRE", "SUPPORT")
TRANSLATIONS = ("English", "Español")
PLACEHOLDER = re.compile(r"%[sd](?![^\W\d_])|[%$§]")
BANNER = "// Generated from resources/translations/texts.tsv.\n"


def parse_row(line):
    key, name, *texts = line.split("\t")
    match = re.fullmatch(f"({'|'.join(FAMILIES)})([1-9][0-9]*)", key)
    if not match or not re.fullmatch("[A-Z][A-Za-z0-9]*", name):
        raise ValueError("malformed key or name")
    # Genres are the collecting societies' own terms and have no translation.
    expected = 1 if match[1] == "GENRE" else 1 + len(TRANSLATIONS)
    if len(texts) != expected:
        raise ValueError(f"{expected} text(s) expected, {len(texts)} found")
    if any(not text or text != text.strip() for text in texts):
        raise ValueError("a text is empty, or has blanks around it that the language file would lose")
    if len({tuple(sorted(PLACEHOLDER.findall(text))) for text in texts}) > 1:
        raise ValueError("the languages have different placeholders")
    return Row(match[1], int(match[2]), name, texts)


def read_table(path):
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line and not line.startswith("#"):
            try:
                rows.append(parse_row(line))
            except ValueError as error:
                sys.exit(f"{path}:{number}: {error}")
    for uses in (Counter(map(key_of, rows)), Counter(row.name for row in select(rows, "DATE", "STRING"))):
        if duplicates := [word for word, count in uses.items() if count > 1]:
            sys.exit(f"{path}: declared more than once: {', '.join(duplicates)}")
    # Text keys are handed out in ranges, so a range not yet used leaves a gap; the other families are counted lists.
    for family in FAMILIES[:1] + FAMILIES[2:]:
        for expected, row in enumerate(select(rows, family), 1):
            if row.number != expected:
                sys.exit(f"{path}: {family}{expected} is missing")
    return rows


def key_of(row):
    return f"{row.family}{row.number}"


def select(rows, *families):
    return [row for family in families for row in sorted(rows) if row.family == family]


def message_number(row):
    """The two date patterns come just before STRING1."""
    return row.number - 2 if row.family == "DATE" else row.number


def enumeration(rows):
    members = "".join(f"    {row.name} = {message_number(row)},\n" for row in select(rows, "DATE", "STRING"))
    return f"{BANNER}#pragma once\n\nenum class Msg\n{{\n{members}}};\n"


def french_table(rows):
    def literal(text):
        return "u" + json.dumps(text, ensure_ascii=False)

    def array(declaration, families, identity):
        entries = "".join(f"    {{{literal(key_of(row))}, {identity(row)}, {literal(row.texts[0])}}},\n"
                          for row in select(rows, *families))
        return f"constexpr {declaration}[] = {{\n{entries}}};\n"

    return (BANNER
            + array("TTexteIntegre TraductionFrancaise", ("DATE", "STRING"), lambda row: f"Msg::{row.name}")
            + array("TCodeIntegre TableGenres", ("GENRE",), lambda row: literal(row.name))
            + array("TCodeIntegre TableSupports", ("SUPPORT",), lambda row: literal(row.name)))


def language_file(rows):
    sections = (f"[{language}]\r\n" + "".join(f"{key_of(row)}={row.texts[column]}\r\n"
                                              for row in select(rows, "DATE", "STRING", "SUPPORT"))
                for column, language in enumerate(TRANSLATIONS, 1))
    return "\N{BYTE ORDER MARK}" + "\r\n".join(sections)


def write_if_changed(path, content):
    """An untouched file rebuilds nothing."""
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def main(table, output):
    rows = read_table(table)
    write_if_changed(output / "core/language/msg.h", enumeration(rows).encode())
    write_if_changed(output / "core/language/french_texts.inc", french_table(rows).encode())
    write_if_changed(output / "traduction.lng", language_file(rows).encode("utf-16-le"))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
