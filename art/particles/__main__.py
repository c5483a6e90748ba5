"""The two burst definitions, and the sheets of shapes that they throw."""

import shutil

from picture import ART, ASSETS, save

for sheet in sorted((ART / "particles").glob("*.svg")):
    save(sheet.read_text(), sheet.stem + ".png")
for definition in sorted((ART / "particles").glob("*.plist")):
    shutil.copyfile(definition, ASSETS / definition.name)
