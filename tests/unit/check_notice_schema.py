"""Checks the documents in a folder against the JSON Schema of the shop's notices and prints the verdicts as JSON:
file name to true (valid), false (invalid) or null (not JSON that Python reads). The schema itself is checked first."""

import json
import os
import sys

import jsonschema


def main(schema_path, folder):
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    verdicts = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        try:
            document = json.loads(data.decode("utf-8-sig"))
        except ValueError:
            verdicts[name] = None
            continue
        verdicts[name] = validator.is_valid(document)
    json.dump(verdicts, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
