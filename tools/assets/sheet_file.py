"""Reads a language table written by talvorn_assets (dist-data/tables/*.txt)."""

from dataclasses import dataclass, field


@dataclass
class Row:
    keys: list
    alone: str
    after: str
    note: str


@dataclass
class Sheet:
    language: str = ""
    icon_id: int = 0
    icon_text: str = ""
    script: str = ""
    font: str = ""
    help_name: str = ""
    virama: str = ""
    half_letters: bool = False
    sample_consonant: str = ""
    inherent_vowel: str = ""
    key_caps: dict = field(default_factory=dict)
    rows: dict = field(default_factory=dict)  # "vowel", "consonant", ... -> [Row]

    def section(self, name):
        return self.rows.get(name, [])

    def row_for_key(self, name, key):
        """The row of a section that the key sequence belongs to, or None."""
        for row in self.section(name):
            if key in row.keys:
                return row
        return None


def read_sheet(path):
    sheet = Sheet()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            tag, _, rest = line.partition("\t")
            fields = rest.split("\t")
            _apply(sheet, tag, fields)
    return sheet


def _apply(sheet, tag, fields):
    if tag == "language":
        sheet.language = fields[0]
    elif tag == "icon":
        sheet.icon_id, sheet.icon_text = int(fields[0]), fields[1]
    elif tag == "script":
        sheet.script, sheet.font = fields[0], fields[1]
    elif tag == "help":
        sheet.help_name = fields[0]
    elif tag == "virama":
        sheet.virama = fields[0]
    elif tag == "halfletters":
        sheet.half_letters = fields[0] == "1"
    elif tag == "sample":
        sheet.sample_consonant, sheet.inherent_vowel = fields[0], fields[1]
    elif tag == "key":
        sheet.key_caps[fields[0]] = fields[1]
    else:
        keys, alone, after, note = (fields + ["", "", "", ""])[:4]
        sheet.rows.setdefault(tag, []).append(Row(keys.split(" "), alone, after, note))
