#!/usr/bin/env python3
"""Rewrites the README's before-and-after section from the golden fixture."""
import pathlib
root = pathlib.Path(__file__).resolve().parent.parent
src = (root / 'tests/fixtures/golden/sample.pas').read_text(errors='replace').replace('\r\n', '\n')
exp = (root / 'tests/fixtures/golden/sample.expected.pas').read_text(errors='replace').replace('\r\n', '\n')
section = f'''## Before and after

The unit `tests/fixtures/golden/sample.pas`, formatted with the default settings
(`plexor --stdout tests/fixtures/golden/sample.pas`); the golden test checks that the result
stays exactly `tests/fixtures/golden/sample.expected.pas`.

<details><summary>Before</summary>

```pascal
{src}```

</details>

<details><summary>After</summary>

```pascal
{exp}```

</details>

'''
readme = (root / 'README.md').read_text()
start = readme.index('## Before and after')
end = readme.index('## ', start + 3)
(root / 'README.md').write_text(readme[:start] + section + readme[end:])
