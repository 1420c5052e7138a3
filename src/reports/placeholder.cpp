// Report bodies are added here.
