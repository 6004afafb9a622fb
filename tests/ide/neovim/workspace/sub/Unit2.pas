unit Unit2;

interface

const
  Greeting='Hello';

procedure Greet(var S:string);

implementation

procedure Greet(var S:string);
var i:integer;
begin
for i:=1 to 3 do S:=S+Greeting;
end;

end.
